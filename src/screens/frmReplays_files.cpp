// The replay browser's file operations: renaming the chosen replay (its extension kept), deleting
// it once the player said yes, and showing the folder in the desktop's file manager.
#include "screens/frmReplays.h"

#include "platform/system.h"
#include "platform/system_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// Cuts the extension once and only in its exact case, as endsWith is case-sensitive; a name
// without it comes back whole. With the suffix ".brontix2-replay", "cup.brontix2-replay" and "cup"
// both give "cup".
QString baseName(const QString& name, const QString& suffix)
{
    return name.endsWith(suffix) ? name.chopped(suffix.size()) : name;
}

} // namespace

void frmReplays::cmdRename_Click()
{
    const replay::ListedReplay* r = chosen();
    if (!r)
        return;
    txtName->setText(baseName(shownFileName(r->path), suffix()));
    lblSuffix->setText(suffix());
    txtName->show();
    lblSuffix->show();
    txtName->selectAll();
    txtName->setFocus();
    lblStatus->setText(tr("Type the new name and press Enter; Escape keeps the old one."));
}

// The box's own hidden flag is the whole rename state. isHidden() tells of an explicit hide()
// only, so the answer does not depend on whether the window itself is on screen.
bool frmReplays::renaming() const { return !txtName->isHidden(); }

// The box must be hidden before showChosen() runs: while renaming() holds, showChosen() leaves the
// status line alone, and the rename prompt would stay there instead of the key hints.
void frmReplays::endRenaming()
{
    txtName->hide();
    lblSuffix->hide();
    lstReplays->setFocus();
    showChosen();
}

void frmReplays::applyRename()
{
    // The call arrives through the event queue, so Escape or a change of row may have ended the
    // rename since Enter was pressed.
    if (!renaming())
        return;
    const QString why = renameChosen(txtName->text());
    if (!why.isEmpty()) {
        lblStatus->setText(why); // the box stays, for another name or Escape
        return;
    }
    // An unchanged name makes renameChosen() succeed without touching the list, so the box is
    // closed here in every successful case.
    endRenaming();
}

QString frmReplays::renameChosen(const QString& name)
{
    const replay::ListedReplay* r = chosen();
    if (!r)
        return tr("No replay is chosen.");
    // The extension may be typed or left out: it is taken off here and put back once below, so the
    // checks see the bare name.
    const QString base = baseName(name.trimmed(), suffix());
    if (base.isEmpty())
        return tr("A replay needs a name.");
    if (base.startsWith(QLatin1Char('.')))
        return tr("A name cannot begin with a dot: the file would be hidden.");
    for (const QChar c : base)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return tr("A name cannot hold a slash, a backslash or a control character.");
    const QString fileName = base + suffix();
    // Counts the encoded bytes with the extension, while the box's own limit counts characters
    // without it. In UTF-8 an accented letter such as "é" takes two.
    if (QFile::encodeName(fileName).size() > kMaxFileNameBytes)
        return tr("The name is too long.");
    // Must come before the test for an existing file, which would find the replay itself and
    // refuse its own name.
    if (platform::toSystemName(r->path).endsWith('/' + QFile::encodeName(fileName)))
        return QString(); // its name already
    const QString to = QDir(folder()).filePath(fileName);
    // exists() follows a link and is false when its target is gone, so a dangling link needs the
    // second test to count as a taken name.
    if (QFileInfo(to).exists() || QFileInfo(to).isSymLink())
        return tr("There is already a file named %1.").arg(fileName);
    QString why;
    if (!platform::renameSystemFile(r->path, to, why))
        return tr("The replay could not be renamed (%1).").arg(why);
    // Refills m_listed, into which r points: r must not be used after this.
    refreshList(to);
    return QString();
}

void frmReplays::cmdDelete_Click()
{
    const replay::ListedReplay* r = chosen();
    if (!r || renaming())
        return;
    // Copied, since r points into m_listed and refreshList() replaces that before the name is used
    // in the failure text.
    const QString path = r->path;
    const QString name = shownFileName(path);
    if (!platform::askQuestion(this, tr("Delete the replay %1? It cannot be brought back.").arg(name), tr("Delete Replay"),
                               tr("Delete"), tr("Keep")))
        return;
    QString why;
    const bool removed = platform::removeSystemFile(path, why);
    // With no path given, the list keeps the same row, so the replay after the deleted one becomes
    // the chosen one, or the last if there is none after it.
    refreshList();
    // Written after the refresh, because showChosen() sets the status line to the key hints and
    // would wipe the message.
    if (!removed)
        lblStatus->setText(tr("%1 could not be deleted (%2).").arg(name, why));
}

void frmReplays::cmdFolder_Click()
{
    const QString where = folder();
    QDir().mkpath(where); // the folder of a game that has recorded nothing yet
    if (!platform::openFileManager(where))
        lblStatus->setText(tr("No file manager could be opened on %1.").arg(QDir::toNativeSeparators(where)));
}

