// Throw input: the digit-only angle and velocity boxes, the rule that enables Throw, the projectile
// type buttons, and cmdThrow_Click, which gives the battle the throw as typed.
#include "battle/frmBrontix.h"


#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace {

constexpr int kFirstPrintable = 32;    // codes below are control characters (Backspace, Enter, paste)
constexpr char16_t kDeleteText = 0x7F; // the text X11 attaches to the Delete key

// Up to kMaxTypedDigits ASCII digits; anything else (a paste of letters, a fourth digit) is refused.
// Checked by hand: a pattern matcher would be kept in memory for the whole battle for this alone.
class DigitValidator final : public QValidator {
public:
    explicit DigitValidator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override
    {
        (void)pos;
        if (input.size() > model::kMaxTypedDigits)
            return Invalid;
        for (const QChar c : input)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        return Acceptable;
    }
};

// Digits only, however the text arrives: the key filter covers typing, the validator pasting.
void makeDigitBox(QLineEdit* box)
{
    // Angles and velocities range over 0 .. 999 as typed.
    box->setMaxLength(model::kMaxTypedDigits);
    box->setValidator(new DigitValidator(box));
}

// A typed character passes when it is a control character or a digit; anything else is swallowed.
void filterKey(int& KeyAscii)
{
    if (KeyAscii >= kFirstPrintable && !(KeyAscii >= '0' && KeyAscii <= '9'))
        KeyAscii = 0;
}

// Delete edits the box like Backspace; the text some platforms attach to it types nothing.
bool isDeleteKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Delete || key->text() == QChar(kDeleteText);
}

bool isEnterKey(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

} // namespace

void frmBrontix::connectControls()
{
    makeDigitBox(txtAngle);
    makeDigitBox(txtVel);
    txtAngle->installEventFilter(this);
    txtVel->installEventFilter(this);
    // A person's typing is the battle's entry too (the box's validator lets only digits through).
    connect(txtAngle, &QLineEdit::textChanged, this, [this](const QString& text) {
        battle.typeAngle(text);
        txtAngle_Change();
    });
    connect(txtVel, &QLineEdit::textChanged, this, [this](const QString& text) {
        battle.typeVelocity(text);
        txtVel_Change();
    });
    for (std::size_t j = 0; j < picSelect.size(); ++j) {
        picSelect[j]->installEventFilter(this);
        // Resting the pointer on an icon names its type.
        picSelect[j]->setToolTip(QString::fromLatin1(model::kProjectiles[j].name));
    }
    connect(cmdThrow, &QPushButton::clicked, this, [this] { cmdThrow_Click(); });
}

bool frmBrontix::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == txtAngle || watched == txtVel)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts (Ctrl+V, Ctrl+A ...) type nothing: the box's validator guards what they insert.
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier) || isDeleteKey(key))
            return false;
        // Enter in either box throws while the button could be clicked.
        if (isEnterKey(key) && cmdThrow->isEnabled()) {
            cmdThrow->click();
            return true;
        }
        const QString text = key->text();
        for (const QChar c : text) {
            int KeyAscii = c.unicode();
            if (watched == txtAngle)
                txtAngle_KeyPress(KeyAscii);
            else
                txtVel_KeyPress(KeyAscii);
            if (KeyAscii == 0)
                return true; // swallowed
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (int j = 0; j < 4; ++j) {
            if (watched == picSelect[j]) {
                picSelect_Click(j);
                return true;
            }
        }
    }
    return platform::Form::eventFilter(watched, event);
}

void frmBrontix::txtAngle_KeyPress(int& KeyAscii) { filterKey(KeyAscii); }
void frmBrontix::txtVel_KeyPress(int& KeyAscii) { filterKey(KeyAscii); }

void frmBrontix::txtAngle_Change() { cmdThrow->setEnabled(!txtVel->text().isEmpty() && !txtAngle->text().isEmpty()); }
void frmBrontix::txtVel_Change() { txtAngle_Change(); }

void frmBrontix::picSelect_Click(int Index)
{
    if (!model::isWeaponIndex(Index) || isDriven() || blnRemoteTurn)
        return;
    battle.step({model::StepKind::Weapon, static_cast<std::int16_t>(Index)});
}

void frmBrontix::cmdThrow_Click()
{
    if (isDriven() || blnRemoteTurn)
        return;
    const model::Throw command{intWeapon, battle.entry().angle, battle.entry().velocity};
    if (battle.inPause()) {
        // A click while the battle is still busy (a round being built) throws once it is done.
        cmdThrow->setEnabled(false);
        txtAngle->setEnabled(false);
        txtVel->setEnabled(false);
        m_deferredThrow = command;
        tmrDeferredThrow.setEnabled(true);
        return;
    }
    Throw(command);
}
