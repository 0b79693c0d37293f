// The rounds: three buttons per phase, the round's situation, the forces of both sides, the four
// fight tests, the rewards and the settling of the seven outcomes, and the result panel.
#pragma once

namespace campaign {

// Outcome codes of a round.
inline constexpr int kOutcomeRanPast = 1;
inline constexpr int kOutcomeFled = 2;
inline constexpr int kOutcomeCaught = 3;
inline constexpr int kOutcomeWon = 4;
inline constexpr int kOutcomeLost = 5;
inline constexpr int kOutcomeWonFuriously = 6;
inline constexpr int kOutcomeLostFuriously = 7;

inline constexpr int kForceMin = 2;
inline constexpr int kForceMax = 150;

void clickRoundButton();
void clickEscapeButton();
void clickManoeuvreButton();

// The round's condition and the hero's state; newRound also runs poison, frost and finds.
void drawSituation(bool newRound);
// Power of the item in equipment slot 1..3 (0 when empty).
int equipmentPower(int slot);
// Fills enemyAttack, enemyDefence, heroAttack, heroDefence (clamped to 2..150); returns the hero
// defence before clamping.
int computeForces(int heroAttackExtra, int heroDefenceExtra);
// 1 hero weak, -1 hero stronger, 0 equal.
int compareForces();
// 1 won, 0 lost.
int fight();
int furyFight();
int runPast();
int flee();
int rewardFactor();
void grantReward(int coinsLo, int coinsHi, int pointsPerFactor);
void grantLoot();
void settleRound(int outcome);
// The result panel's close button.
void closeResult();

// Labels and tooltips of the three buttons in the current phase (Windows-1251 into out; a null
// tooltip for none).
void roundButtonLabel(char* out, int size);
const char* roundButtonTooltip();
void escapeButtonLabel(char* out, int size);
const char* escapeButtonTooltip();
void manoeuvreButtonLabel(char* out, int size);
const char* manoeuvreButtonTooltip();

// The situation panel's rows 1..4 (enemy, enemy bonus, condition, hero bonus) and tooltips.
void situationText(int row, char* out, int size);
const char* situationTooltip(int row);

// The result panel: the message of an outcome, the tint of its picture and its alpha now.
const char* outcomeMessage(int outcome);
void resultTint(int outcome, float rgb[3]);
float resultAlpha();
// The fade-in counted down by frameMs while the panel is shown; once it ran out the OK button shows
// and is selected.
void countDownResultFade();
bool resultCloseShown();

}  // namespace campaign
