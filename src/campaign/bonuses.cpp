// Placing, cancelling and consuming the bonuses of a round, the fence glass's brake, and the
// effect arithmetic of a fight. Effect strengths are computed in floating point and truncated
// toward zero when they are added to or subtracted from the integer attack or defence.
#include "campaign/bonuses.h"

#include "campaign/heroes.h"
#include "campaign/items.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "support/random.h"
#include "support/text.h"

namespace campaign {

// A placed item stays in heroStore and is only referenced from the shared campaign state, so
// cancelling clears the reference and removal waits until the item is used up. The brake has its
// own reference, taken by the fence glass, while other effect items set heroBonus, which the fight
// arithmetic reads and consumeBonus later clears. A second hero placement locks the choice and may
// merge two bonuses into one that has no item behind it. The effect functions take a share of the
// current attack or defence from the bonus, then let the fighter's type change its size or sign.
static constexpr int kEnemyRabbit = 1, kEnemySpider = 2, kEnemySquirrel = 3, kEnemyDog = 4, kEnemyBlizzard = 5,
                     kEnemyWolf = 6, kEnemyStinker = 7;
static constexpr int kPlacingPhase = 2;

static constexpr int kPlacedMs = 3500;
static constexpr int kCombinedMs = 4500;
static constexpr int kFenceBrakeMs = 4500;
static constexpr int kFrozenMs = 2800;
static constexpr int kCancelMs = 2500;
static constexpr int kPlacedSound = 9;
static constexpr int kRefusedSound = 6;

// ---- placing and cancelling ----------------------------------------------------------------------

void placeBonus() {
  // Anything but an effect item picked in phase 2 with no result on show is ignored without a
  // notice, because ordinary bag clicks arrive here too.
  if (campaign.roundPhase != kPlacingPhase || campaignView.resultShown) return;
  ItemRecord* item = selectedItem();
  if (!item || item->itemClass != kClassEffect) return;
  // Tested before the lock, so a brake can still be placed when the hero's bonus is frozen, and it
  // leaves heroBonus alone.
  if (item->id == kBonusBrake) {
    campaign.fenceBonusItem = refTo(item);
    postNotice(kFenceBrakeMs, kPlacedSound, "ограда будет легче"_cp);
  } else if (campaign.heroBonusLocked) {
    postNotice(kFrozenMs, kRefusedSound, "заморожено"_cp);
  } else {
    // The first placement can still be cancelled or replaced. The second replaces or combines and
    // sets the lock, so a third is refused as frozen. A bonus that came without an item counts as
    // the first.
    if (campaign.heroBonus != 0) campaign.heroBonusLocked = true;
    int combined = 0;
    if (item->id == kBonusSpeed && campaign.heroBonus == kItemToy) combined = kBonusMirror;
    if (item->id == kBonusSpeed && campaign.heroBonus == kItemCandle) combined = kBonusFireRay;
    if (combined != 0) {
      // The selection is dropped before the selected record leaves the store, so it does not
      // outlive the item.
      clearSelection();
      removeItem(heroStore, item, 0);
      campaign.heroBonus = combined;
      // With no item behind it, consumeBonus lifts the lock but leaves the combined bonus
      // standing.
      campaign.heroBonusItem = ItemRef{};
      postNotice(kCombinedMs, kPlacedSound, combined == kBonusMirror ? "собрано зеркало"_cp : "собран огне-луч"_cp);
    } else {
      campaign.heroBonusItem = refTo(item);
      campaign.heroBonus = item->id;
      postNotice(kPlacedMs, kPlacedSound, "выставлен бонус"_cp);
    }
  }
  clearSelection();
}

// Refused once a second placement has set the lock. Before that the item has not left the store,
// so forgetting the id and the reference undoes the placement completely.
void cancelHeroBonus() {
  if (campaign.heroBonusLocked) {
    postNotice(kCancelMs, kPlacedSound, "нельзя отменить"_cp);
    return;
  }
  postNotice(kCancelMs, kPlacedSound, "отменить бонус"_cp);
  // Only a placed item is taken back; a bonus the round gave stays.
  if (campaign.heroBonusItem.record) {
    campaign.heroBonus = 0;
    campaign.heroBonusItem = ItemRef{};
  }
}

// The brake is still in the store at this point, so dropping the reference gives it back.
void cancelFenceBonus() {
  postNotice(kCancelMs, kPlacedSound, "отменить бонус"_cp);
  campaign.fenceBonusItem = ItemRef{};
}

// The reference is cleared before the item is checked, so a placement serves one glass at most,
// even when the item has gone or is not a brake. Calling this uses the item up; it is not a mere
// query.
bool takeFenceSlowdown() {
  ItemRecord* item = resolve(campaign.fenceBonusItem, heroStore);
  campaign.fenceBonusItem = ItemRef{};
  if (!item || item->id != kBonusBrake) return false;
  removeItem(heroStore, item, 0);
  return true;
}

const char* fenceBonusName() {
  ItemRecord* item = resolve(campaign.fenceBonusItem, heroStore);
  return itemName(item ? item->id : 0);
}

// The lock goes first, even for a bonus without an item. Outcomes 2 and 4 use the item up for two
// of three draws, 7 for four of five, 3 and 5 without a draw. A spared item stays in the store but
// must be placed again, since the bonus is cleared either way.
void consumeBonus(int outcome) {
  campaign.heroBonusLocked = false;
  if (!campaign.heroBonusItem.record) return;  // a bonus without an item stays for the settling
  bool remove = false;
  switch (outcome) {
    case 2:
    case 4: remove = support::randomInRange(0, 2) != 0; break;
    case 3:
    case 5: remove = true; break;
    case 7: remove = support::randomInRange(0, 4) != 0; break;
    default: break;  // ran past, won furiously: the item is kept
  }
  if (remove) {
    if (ItemRecord* item = resolve(campaign.heroBonusItem, heroStore)) removeItem(heroStore, item, 0);
  }
  campaign.heroBonus = 0;
  campaign.heroBonusItem = ItemRef{};
}

// ---- effects ---------------------------------------------------------------------------------------

static int truncated(double x) { return static_cast<int>(x); }
static bool coinFlip() { return support::randomInRange(0, 1) == 1; }

void enemyEffect() {
  // The starting attack is kept apart, so the shares below are taken from the same value. At 45,
  // frost gives 22.5, truncated to 22: the attack becomes 67, or 23 when reflected.
  const double c = campaign.enemyAttack;
  const int bonus = campaign.enemyBonus;
  double f = 0;
  switch (bonus) {
    case kBonusFrost: f = 0.5 * c; break;
    case kBonusFireRay: f = 0.4 * c; break;
    case kBonusCounter: f = 0.1 * c; break;
    case kBonusPoison: f = 0.3 * c; break;
    case kBonusFears: f = 0.2 * c; break;
    default: break;
  }
  // The hero's mirror turns a gain into a loss, except for the counter. Branches that return early
  // below bypass this flag.
  bool reflected = campaign.heroBonus == kBonusMirror && bonus != kBonusCounter;
  // A rule that settles the effect itself returns with its sign.
  auto add = [&](double v) { campaign.enemyAttack += truncated(v); };
  auto subtract = [&](double v) { campaign.enemyAttack -= truncated(v); };
  switch (campaign.enemy) {
    case kEnemyRabbit: break;
    case kEnemySpider:
      // Poison strengthens the spider even against a mirror. At attack 5 it adds 1, or 3 when the
      // coin flip raises the share to 0.7.
      if (bonus == kBonusPoison) {
        if (coinFlip()) f = 0.7 * c;
        add(f);
        return;
      }
      if (bonus == kBonusFears) {
        if (campaign.hero == 5)
          f = 0;
        else if (coinFlip())
          f = 0.35 * c;
      }
      break;
    case kEnemySquirrel:
      if (bonus == kBonusPoison) {
        f = 0.5 * c;
      } else if (bonus == kBonusFireRay) {
        // When the flip fails, f keeps the share from the first switch, here 0.4.
        if (coinFlip()) f = 0.3 * c;
      } else if (campaign.heroBonus == kItemRibbon) {
        if (coinFlip()) f = 0.25 * c;
        subtract(f);
        return;
      }
      break;
    case kEnemyDog:
      // The toy is tested before the dog's own bonus and turns the whole effect into a loss. At
      // attack 20 with a bonus of no strength, the flip costs the dog 5 or nothing.
      if (campaign.heroBonus == kItemToy) {
        if (coinFlip()) f = 0.25 * c;
        subtract(f);
        return;
      }
      if (bonus == kBonusCounter && coinFlip()) f = 0.5 * c;
      break;
    case kEnemyBlizzard:
      if (bonus == kBonusFrost) {
        add(f);
        return;
      }
      // Fire hurts the blizzard with or without a mirror, and the mirror doubles it: at attack 30
      // the loss is 10 or 20.
      if (bonus == kBonusFireRay) {
        subtract(campaign.heroBonus == kBonusMirror ? 0.68 * c : 0.34 * c);
        return;
      }
      break;
    case kEnemyWolf:
      if (bonus == kBonusFears) f = campaign.hero == 4 ? 0.8 * c : 0.6 * c;
      break;
    case kEnemyStinker:
      if (bonus == kBonusCounter) {
        if (coinFlip()) f = 0.25 * c;
      } else if (bonus == kBonusFireRay) {
        f = 0.25 * c;
      }
      break;
    case kEnemyGuard:
      // Returns before the halving for hero 1 and before the mirror test, so neither weakens the
      // guard's fire.
      if (bonus == kBonusFireRay) {
        add(0.6 * c);
        return;
      }
      if (campaign.hero == 1) f /= 2;  // as against Старгод
      break;
    case kEnemyStargod:
      if (campaign.hero == 1) f /= 2;
      break;
    default: return;  // no other type changes anything
  }
  if (reflected)
    subtract(f);
  else
    add(f);
}

void heroEffect() {
  const double a = campaign.heroAttack;
  const int bonus = campaign.heroBonus;
  double r = 0;
  switch (bonus) {
    case kBonusFrost: r = campaign.enemy == kEnemyBlizzard ? 0 : 0.5 * a; break;
    case kBonusFireRay: r = 0.4 * a; break;
    case kBonusCounter: r = 0.1 * a; break;
    case kBonusPoison: r = 0.25 * a; break;
    case kBonusFears: r = 0.2 * a; break;
    default: break;
  }
  // Poison counts against the hero even without an enemy mirror; the counter is never reflected.
  bool subtracted = (campaign.enemyBonus == kBonusMirror && bonus != kBonusCounter) || bonus == kBonusPoison;
  auto add = [&](double v) { campaign.heroAttack += truncated(v); };
  auto subtract = [&](double v) { campaign.heroAttack -= truncated(v); };
  switch (campaign.hero) {
    case 1:
      // Fire, poison and fears only cut a tenth of the hero's own attack.
      if (bonus == kBonusFireRay || bonus == kBonusPoison || bonus == kBonusFears) {
        subtract(0.1 * a);
        return;
      }
      break;
    case 2:
      if (bonus == kBonusFrost) {
        if (!subtracted) {
          add(r);
          return;
        }
        // Reflected frost costs this hero half the usual loss: 5 instead of 10 at attack 20.
        r /= 2;
      } else if (bonus == kBonusPoison) {
        r = 0;
      }
      break;
    case 3:
      if (bonus == kBonusFrost) {
        // Replaces the share from the first switch, including the 0 set against the blizzard, so
        // the attack doubles, or drops to 0 when reflected.
        r = a;
      } else if (bonus == kBonusFireRay) {
        if (subtracted) {
          subtract(r);
          return;
        }
        if (coinFlip()) r = 0.8 * a;
        add(r);
        return;
      }
      break;
    case 4:
      // A harmful effect has an even chance of becoming a doubled gain: poison at attack 20 either
      // takes 5 or adds 10.
      if (subtracted) {
        if (support::randomInRange(0, 1) == 0) break;  // subtracted below
        add(2 * r);
        return;
      }
      add(r);
      return;
    case 5:
      // Frost helps this hero even through a mirror, while reflected fire costs double, 0.8 of the
      // attack.
      if (bonus == kBonusFrost) {
        add(r);
        return;
      }
      if (bonus == kBonusFireRay && subtracted) r *= 2;
      break;
    default: return;  // no hero: nothing changes
  }
  if (subtracted)
    subtract(r);
  else
    add(r);
}

void vigourBoost() {
  // Both defences are read before either is changed, and the gains are summed before one
  // truncation. A wolf at 30 under the vigour condition gets 7.5 + 7.5 = 15; truncating the parts
  // would give 14.
  const double e = campaign.enemyDefence;
  const double d = campaign.heroDefence;
  const bool vigourCondition = campaign.roundCondition == kBonusVigour;
  double enemyGain = 0;
  if (campaign.enemy == kEnemyWolf) enemyGain += e / 4;
  // The half share goes to a side whose opponent lacks the same bonus; when both hold it, neither
  // gets it.
  if (campaign.enemyBonus == kBonusVigour && campaign.heroBonus != kBonusVigour) enemyGain += e / 2;
  if (vigourCondition) enemyGain += e / 4;
  double heroGain = d / 4;
  if (campaign.heroBonus == kBonusVigour && campaign.enemyBonus != kBonusVigour) heroGain += d / 2;
  if (vigourCondition) heroGain += d / 4;
  campaign.enemyDefence += truncated(enemyGain);
  campaign.heroDefence += truncated(heroGain);
}

}  // namespace campaign
