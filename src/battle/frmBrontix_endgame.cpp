// The end-of-match summary: the battle removes the players and dims the scenery in stripes; the
// window shows the final round score and a table of frags, points, accuracy and name over it.
#include "battle/frmBrontix.h"

#include "battle/scoring_rules.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QLabel>
#include <vector>

void frmBrontix::EndGame() { battle.endGame(); }

// The summary's labels over the dimmed field; the control strip takes no throw from here on.
void frmBrontix::showSummary()
{
    picUI->setEnabled(false);
    lbl1->show();
    lbl2->setText(num::Str(intRoundsWon[0]));
    lbl2->show();
    lbl3->show();
    lbl4->setText(num::Str(intRoundsWon[1]));
    lbl4->show();
    for (QLabel* header : {lbl5, lbl6, lbl7, lbl8})
        header->show();

    const int rows = modMain::intGameType == 1 ? 2 : 4;
    for (int i = 0; i < rows; ++i) {
        for (QLabel* cell : {lblFrags[i], lblPoints[i], lblAccuracy[i], lblName[i]})
            cell->show();
        lblFrags[i]->setText(num::Str(intFrags[i]));
        lblPoints[i]->setText(num::Str(lngPoints[i]));
        lblAccuracy[i]->setText(scoring::accuracyText(intFrags[i], intMisses[i]));
    }
}

QRect frmBrontix::summaryRect() const
{
    std::vector<const QLabel*> labels{lbl1, lbl2, lbl3, lbl4, lbl5, lbl6, lbl7, lbl8};
    for (std::size_t i = 0; i < lblFrags.size(); ++i)
        labels.insert(labels.end(), {lblFrags[i], lblPoints[i], lblAccuracy[i], lblName[i]});
    QRect area;
    for (const QLabel* label : labels)
        if (!label->isHidden())
            area |= QRect(label->mapTo(this, QPoint(0, 0)), label->size());
    return area;
}
