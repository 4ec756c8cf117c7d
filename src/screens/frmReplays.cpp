// The replay browser: lists the replay folder (each file's header and tail only), shows the chosen
// replay's players, settings and result, and plays, renames, deletes or shows it. A replay played
// from here comes back here when its window closes, with it still chosen: the list is where the
// viewer was, and what he may want next is the replay beside it, or to rename or delete this one.
#include "screens/frmReplays.h"

#include "battle/frmBrontix.h"
#include "platform/system.h"
#include "replay/match_recorder.h"
#include "screens/frmPlayer.h"
#include "screens/frmSplash.h"
#include "screens/screen_widgets.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

using screens::place;

namespace {

constexpr int kColumnWidths[frmReplays::kColumns] = {96, 170, 108, 116, 90}; // the last one stretches
QString& folderSetting()
{
    static QString folder;
    return folder;
}

} // namespace

QString frmReplays::suffix() { return QLatin1StringView(replay::kFileSuffix); }
QString frmReplays::shownFileName(const QString& path) { return QFileInfo(replay::shownName(path)).fileName(); }

frmReplays* frmReplays::s_instance = nullptr;
frmReplays* frmReplays::get() { return platform::loadForm(s_instance); }
frmReplays* frmReplays::current() { return s_instance; }

void frmReplays::setFolder(const QString& folder) { folderSetting() = folder; }
QString frmReplays::folder() { return folderSetting().isEmpty() ? replay::recordingFolder() : folderSetting(); }

frmReplays::frmReplays()
{
    setWindowTitle(tr("Replays"));
    platform::makeToolWindow(this);
    platform::setFixedClientSize(this, kClientWidth, kClientHeight);
    setFont(platform::tahoma(8.25));
    // The title's colour: the browser is one of its screens.
    screens::setWindowColour(this, QApplication::palette().color(QPalette::Window));
    buildLayout();
    platform::centreClientOnScreen(this);
}

void frmReplays::buildLayout()
{
    lstReplays = place(new QTreeWidget(this), 8, 8, 584, 196);
    lstReplays->setColumnCount(kColumns);
    lstReplays->setHeaderLabels({tr("Date"), tr("Players"), tr("Game"), tr("Result"), tr("Length")});
    lstReplays->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // a long cell is cut short, and told whole below
    for (int c = 0; c < kColumns; ++c)
        lstReplays->setColumnWidth(c, kColumnWidths[c]);
    lstReplays->header()->setStretchLastSection(true);
    lstReplays->header()->setSectionsMovable(false);
    lstReplays->setRootIsDecorated(false);
    lstReplays->setUniformRowHeights(true);
    lstReplays->setAllColumnsShowFocus(true);
    lstReplays->setSelectionMode(QAbstractItemView::SingleSelection);
    lstReplays->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstReplays->installEventFilter(this);
    lblDetails = place(new QLabel(this), 8, 210, 584, 58);
    lblDetails->setTextFormat(Qt::PlainText); // names and reasons come from the files
    lblDetails->setWordWrap(true);
    lblDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtName = place(new QLineEdit(this), 8, 274, 300, 20);
    txtName->setMaxLength(kMaxFileNameBytes);
    txtName->installEventFilter(this);
    lblSuffix = place(new QLabel(this), 312, 276, 140, 16); // the extension, while a name is typed
    txtName->hide();
    lblSuffix->hide();
    lblStatus = place(new QLabel(this), 8, 300, 584, 16);
    lblStatus->setTextFormat(Qt::PlainText);
    cmdPlay = place(new QPushButton(tr("Play"), this), 8, 324, 75, 21);
    cmdRename = place(new QPushButton(tr("Rename"), this), 89, 324, 75, 21);
    cmdDelete = place(new QPushButton(tr("Delete"), this), 170, 324, 75, 21);
    cmdFolder = place(new QPushButton(tr("Show in Folder"), this), 251, 324, 110, 21);
    cmdClose = place(new QPushButton(tr("Close"), this), 517, 324, 75, 21);
    setTabOrder(lstReplays, cmdPlay);
    setTabOrder(cmdPlay, cmdRename);
    setTabOrder(cmdRename, cmdDelete);
    setTabOrder(cmdDelete, cmdFolder);
    setTabOrder(cmdFolder, cmdClose);
    screens::nameControls({{this, "frmReplays"}, {lstReplays, "lstReplays"}, {lblDetails, "lblDetails"},
                           {txtName, "txtName"}, {lblSuffix, "lblSuffix"}, {lblStatus, "lblStatus"},
                           {cmdPlay, "cmdPlay"}, {cmdRename, "cmdRename"}, {cmdDelete, "cmdDelete"},
                           {cmdFolder, "cmdFolder"}, {cmdClose, "cmdClose"}});
    // Another replay chosen while one is renamed: the rename is given up, not applied to it.
    connect(lstReplays, &QTreeWidget::currentItemChanged, this, [this] { renaming() ? endRenaming() : showChosen(); });
    connect(lstReplays, &QTreeWidget::itemDoubleClicked, this, [this] { cmdPlay_Click(); });
    connect(cmdPlay, &QPushButton::clicked, this, [this] { cmdPlay_Click(); });
    connect(cmdRename, &QPushButton::clicked, this, [this] { cmdRename_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdFolder, &QPushButton::clicked, this, [this] { cmdFolder_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // Queued: the Enter goes on to the window after the box has taken it.
    connect(txtName, &QLineEdit::returnPressed, this, [this] { applyRename(); }, Qt::QueuedConnection);
}

void frmReplays::Form_Load()
{
    refreshList();
    lstReplays->setFocus();
}

// ---- The list

QString frmReplays::gameText(const replay::Header& header)
{
    return tr("%1, frag limit %2").arg(header.settings.intGameType == 2 ? tr("2 vs 2") : tr("1 vs 1")).arg(header.settings.intFragLimit);
}

QString frmReplays::playersText(const replay::Header& header, bool withCharacters)
{
    // The left side (the first half of the players) against the right.
    const std::size_t n = header.players.size();
    QStringList sides[2];
    for (std::size_t i = 0; i < n; ++i) {
        const replay::PlayerEntry& p = header.players[i];
        const QString computer = p.computerLevel > 0 ? frmPlayer::playedByText(p.computerLevel) : QString();
        QString who;
        if (withCharacters)
            who = computer.isEmpty() ? tr("%1 (%2)").arg(p.name, p.character) : tr("%1 (%2, %3)").arg(p.name, p.character, computer);
        else
            who = computer.isEmpty() ? p.name : tr("%1 (%2)").arg(p.name, computer);
        sides[i < n / 2 ? 0 : 1] << who;
    }
    return tr("%1 vs %2").arg(sides[0].join(tr(" & ")), sides[1].join(tr(" & ")));
}

QString frmReplays::resultText(const replay::ListedReplay& r)
{
    if (!r.playable())
        return tr("Cannot be played");
    if (!r.result)
        return tr("Not finished");
    const std::array<std::int16_t, 2> won = r.result->roundsWon;
    if (!r.result->complete)
        return tr("Left at %1 - %2").arg(won[0]).arg(won[1]);
    const std::size_t n = r.header->players.size();
    const bool left = won[0] > won[1];
    QStringList winners;
    for (std::size_t i = left ? 0 : n / 2; i < (left ? n / 2 : n); ++i)
        winners << r.header->players[i].name;
    return tr("%1 won %2 - %3").arg(winners.join(tr(" & "))).arg(std::max(won[0], won[1])).arg(std::min(won[0], won[1]));
}

QString frmReplays::lengthText(const replay::ListedReplay& r)
{
    if (r.throws < 0)
        return QString();
    // "1 throw" in a text of its own, so that English needs no plural table: every other count takes
    // the language's plural form of "%n throws" (Polish, Czech and Russian have three).
    const QString throws = r.throws == 1 ? tr("1 throw") : tr("%n throws", nullptr, r.throws);
    if (r.seconds < 0)
        return throws;
    constexpr std::int64_t kSecondsPerMinute = 60;
    // Whole minutes, half a minute and more counting as one; a match of seconds still shows one.
    const std::int64_t minutes = std::max<std::int64_t>(1, (r.seconds + kSecondsPerMinute / 2) / kSecondsPerMinute);
    return tr("%1, %2 min").arg(throws).arg(minutes);
}

void frmReplays::refreshList(const QString& choose)
{
    const int row = chosenRow();
    m_listed = replay::listFolder(folder());
    for (replay::ListedReplay& r : m_listed)
        if (const auto found = m_faultsFound.find(r.path); found != m_faultsFound.end())
            r.unplayable = found->second;
    lstReplays->clear();
    const QColor unplayable = palette().color(QPalette::Disabled, QPalette::Text);
    int wanted = -1;
    for (std::size_t i = 0; i < m_listed.size(); ++i) {
        const replay::ListedReplay& r = m_listed[i];
        auto* item = new QTreeWidgetItem(lstReplays);
        item->setText(colDate, r.began.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        if (r.header) {
            item->setText(colPlayers, playersText(*r.header, false));
            item->setToolTip(colPlayers, playersText(*r.header, true));
            item->setText(colGame, gameText(*r.header));
        } else {
            item->setText(colPlayers, shownFileName(r.path));
        }
        item->setText(colResult, resultText(r));
        item->setText(colLength, lengthText(r));
        if (!r.playable()) {
            for (int c = 0; c < kColumns; ++c)
                item->setForeground(c, unplayable);
            item->setToolTip(colResult, r.unplayable);
        }
        if (!choose.isEmpty() && r.path == choose)
            wanted = static_cast<int>(i);
    }
    const int count = static_cast<int>(m_listed.size());
    if (wanted < 0 && count > 0)
        wanted = choose.isEmpty() && row >= 0 ? std::min(row, count - 1) : 0;
    chooseRow(wanted);
    showChosen();
}

int frmReplays::chosenRow() const
{
    QTreeWidgetItem* item = lstReplays->currentItem();
    return item ? lstReplays->indexOfTopLevelItem(item) : -1;
}

void frmReplays::chooseRow(int row)
{
    QTreeWidgetItem* item = row >= 0 ? lstReplays->topLevelItem(row) : nullptr;
    lstReplays->setCurrentItem(item);
    if (item)
        lstReplays->scrollToItem(item);
}

const replay::ListedReplay* frmReplays::chosen() const
{
    const int row = chosenRow();
    return row >= 0 && row < static_cast<int>(m_listed.size()) ? &m_listed[static_cast<std::size_t>(row)] : nullptr;
}

void frmReplays::showChosen()
{
    const replay::ListedReplay* r = chosen();
    for (QPushButton* b : {cmdPlay, cmdRename, cmdDelete})
        b->setEnabled(r != nullptr);
    if (!renaming())
        lblStatus->setText(tr("Enter plays, F2 renames, Delete deletes, Escape closes."));
    if (!r) {
        lblDetails->setText(tr("No replays yet. Every match played is recorded here."));
        return;
    }
    QStringList lines;
    if (r->header) {
        lines << playersText(*r->header, true);
        QString match = gameText(*r->header) + QLatin1Char('.');
        if (r->playable())
            match += QLatin1Char(' ') + resultText(*r) + QLatin1Char('.');
        const QString length = lengthText(*r);
        if (!length.isEmpty())
            match += QLatin1Char(' ') + length + QLatin1Char('.');
        lines << match;
    }
    if (!r->playable())
        lines << tr("Cannot be played: %1").arg(r->unplayable);
    lines << tr("File: %1").arg(shownFileName(r->path));
    lblDetails->setText(lines.join(QLatin1Char('\n')));
}

// ---- The buttons

void frmReplays::cmdPlay_Click()
{
    const replay::ListedReplay* r = chosen();
    if (!r || renaming())
        return;
    const QString path = r->path;
    if (!r->playable()) {
        platform::messageBox(this, r->unplayable, QStringLiteral("Brontix 2"));
        return;
    }
    // Back here when the playback's window closes, with this replay chosen.
    frmBrontix::returnAfterPlayback([path] {
        frmReplays* list = get();
        list->refreshList(path);
        list->show();
    });
    hide();
    if (const std::optional<QString> fault = replay::playReplayFile(path)) {
        // Found only now (a fault inside the file): the list says so from now on.
        frmBrontix::returnAfterPlayback({});
        show();
        m_faultsFound[path] = *fault;
        refreshList(path);
        platform::messageBox(this, *fault, QStringLiteral("Brontix 2"));
        return;
    }
    m_playing = true;
    unload();
}

void frmReplays::cmdClose_Click() { unload(); }

void frmReplays::Form_Unload(bool& cancel)
{
    (void)cancel;
    // Close, Escape or the close box: the title returns; a replay played goes to its battle.
    if (!m_playing)
        frmSplash::get()->show();
}

// ---- Keys: Enter plays, Delete deletes, F2 renames in the list; Escape closes, or ends a rename.

bool frmReplays::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return platform::Form::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == lstReplays) {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!key->isAutoRepeat())
                cmdPlay_Click();
            return true;
        case Qt::Key_Delete:
            cmdDelete_Click();
            return true;
        case Qt::Key_F2:
            cmdRename_Click();
            return true;
        default:
            break;
        }
    } else if (watched == txtName && key->key() == Qt::Key_Escape) {
        endRenaming();
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void frmReplays::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdClose_Click();
        return;
    }
    if (event->key() == Qt::Key_F2) {
        cmdRename_Click();
        return;
    }
    platform::Form::keyPressEvent(event);
}
