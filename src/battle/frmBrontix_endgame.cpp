// The end-of-match summary drawn over the battlefield: the players removed, the scenery dimmed in
// stripes, the final round score and a table of frags, points, accuracy and name.
#include "battle/frmBrontix.h"

#include "battle/scoring_rules.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QLabel>
#include <vector>

void frmBrontix::EndGame()
{
    // The match stays over: the control strip takes no throw from here on, neither during the wait
    // before the end dialog nor after a pause over the summary.
    blnMatchOver = true;
    picUI->setEnabled(false);
    for (int i = 0; i < modMain::intPlayers; ++i)
        takeOutPlayer(i);
    picArrow->hide();
    picPlayerpoints->hide();

    // Every odd row takes the dimmed colour of its left-most pixel across the whole row (the line's
    // end point is left out, so it runs to the width).
    const int width = picBld->scaleWidth();
    for (int y = 1; y < picBld->scaleHeight(); y += 2)
        picBld->line(0, y, width, y, scoring::dimColour(picBld->point(0, y)));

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
