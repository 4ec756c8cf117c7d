// The turn indicator: a marker and the player's name above the sprite of the player whose turn it
// is; the marker bobs twice, rests, and both vanish on the 15th tick of tmrPind (1875 ms).
#include "battle/frmBrontix.h"

#include "battle/battle_pictures.h"
#include "battle/sprite_rules.h"
#include "shared/modMain.h"

#include <QLabel>

// The tick count is not reset here: a turn that begins while the marker still bobs moves it to
// the new player and lets it finish the count it had.
void frmBrontix::pIndication()
{
    const platform::PictureBox* p = Player[static_cast<std::size_t>(intPlayer)];
    if (!p)
        return;
    imgPind->setPicture(battlepics::pictureOrPlaceholder(modMain::MediaPath(QStringLiteral("pIndication.bmp")),
                                                          battlepics::kMarkerSize));
    imgPind->setTop(p->top() - sprites::kMarkerAbove);
    lblPind->move(lblPind->x(), p->top() - sprites::kNameAbove);
    imgPind->setLeft(sprites::centredLeft(p->left(), p->width(), imgPind->width()));
    lblPind->move(sprites::centredLeft(p->left(), p->width(), lblPind->width()), lblPind->y());
    lblPind->setText(modMain::strPlayerName[static_cast<std::size_t>(intPlayer)]);
    tmrPind.setEnabled(true);
}

void frmBrontix::tmrPind_Timer()
{
    // The first tick after pIndication gives the fresh marker the sky behind it; later ticks find
    // no white left.
    MakeTransparent(*imgPind, 0, 0, imgPind->width(), imgPind->height());
    ++intPindTicks;
    lblPind->show();
    imgPind->show();
    if (intPindTicks == sprites::kPindLastTick) {
        intPindTicks = 0;
        tmrPind.setEnabled(false);
        lblPind->hide();
        imgPind->hide();
        return;
    }
    imgPind->setTop(imgPind->top() + sprites::markerStep(intPindTicks));
}
