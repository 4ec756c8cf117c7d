// frmBrontix: the battle window. One class holding the whole battle (field, control strip,
// scoreboard, wind, turn indicator, end-of-match table and timers), spread over files by concern:
//   frmBrontix_layout.cpp     the controls at their pixel positions
//   frmBrontix_round.cpp      Form_Load, GameLoad, Form_Unload
//   frmBrontix_skyline.cpp    DrawBuildings
//   frmBrontix_wind.cpp       the wind rolls, DrawWind
//   frmBrontix_sprites.cpp    MakeTransparent, AlignBanana
//   frmBrontix_indicator.cpp  pIndication, tmrPind_Timer
//   frmBrontix_throw.cpp      the angle and velocity boxes, the type buttons, cmdThrow_Click
//   frmBrontix_flight.cpp     tmrMain_Timer, Magnetic
//   frmBrontix_collision.cpp  tmrCollision_Timer, BuildingCollision
//   frmBrontix_damage.cpp     HitBuilding, VaporizeBuilding, Explode, Vaporize
//   frmBrontix_hits.cpp       PlayerCollision
//   frmBrontix_turns.cpp      Afterthrow
//   frmBrontix_scoring.cpp    Points, ShowPoints
//   frmBrontix_endgame.cpp    EndGame
//   frmBrontix_trap.cpp       tmrTrap_Timer (pause and typed codes)
//   frmBrontix_music.cpp      tmrMIDI_Timer, CloseAndLoadMIDI
//   frmBrontix_state.cpp      stateHash
//   frmBrontix_steps.cpp      the step tape: Throw, recording the match's steps, driving from a record
//   frmBrontix_playback.cpp   a recorded match played back in the window
#pragma once

#include "battle/model/battle.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/random_stream.h"

#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The window shows the battle model and paces it: the model's waits run the event loop on the game
// clock, its changes are shown at once, and the timers, buttons and keys are its inputs.
class frmBrontix : public platform::Form, private model::Battle::Pacer, private model::Battle::View {
    Q_OBJECT
public:
    frmBrontix();
    ~frmBrontix() override;

    // The loaded battle window, created and loaded when not loaded; current() is null when not loaded.
    static frmBrontix* get();
    static frmBrontix* current();

    // The dialog that pauses a battle and ends its match, which the screens provide. Without it the
    // pause key and the match end open nothing.
    struct Dialogs {
        std::function<void(frmBrontix*)> showPause;    // opens it paused, or turns the open one to that
        std::function<void(frmBrontix*)> showMatchEnd; // opens it with the match's end choices
        std::function<bool()> pauseShown;              // it is open, paused (a playback's pause too)
        std::function<void()> close;                   // closes it when it is open (a playback seeking back)
        std::function<void(frmBrontix*)> showReplayPause; // opens it over a paused playback: Resume, Leave
    };
    static void setDialogs(Dialogs dialogs);
    // Where the next recorded match played back returns when its window closes (whoever closes
    // it: the viewer leaving, the record's end, a departure), instead of ending the program as a
    // replay opened from the command line does. Called once, then forgotten.
    static void returnAfterPlayback(std::function<void()> to);
    // The pause dialog is open over the battle.
    static bool pauseShown();

    // Who hears of each match played by its players (the replay writer, the computer players). Not
    // told of a driven match. Every set of listeners added is told, in the order added.
    struct Listeners {
        std::function<void(const frmBrontix&)> matchStarted; // the first round stands
        // A throw and all that followed it ended; roundEnded tells that it won a side the round.
        std::function<void(const frmBrontix&, const model::ThrowRecord&, bool roundEnded)> throwEnded;
        std::function<void(const frmBrontix&)> matchEnded;   // after the throw that ended the match
        // The player who has the turn may throw: the round stands and the last throw has ended.
        std::function<void(frmBrontix&)> turnReady;
        // The battle is closing (the match ended, Start Over, Quit), its values still there.
        std::function<void(const frmBrontix&)> closing;
    };
    static void addListeners(Listeners listeners);
    static void clearListeners();

    // ---- Geometry of the field and the window, in pixels.
    static constexpr int kFieldWidth = model::kFieldWidth;
    static constexpr int kFieldHeight = model::kFieldHeight;
    static constexpr int kOutTop = model::kOutTop; // a sprite whose top is here or lower is out, below the field
    static constexpr int kClientWidth = 722;
    static constexpr int kClientHeight = 510;

    // ---- Controls (owned by the window through Qt's parent chain).
    platform::PictureBox* picBg = nullptr;                  // the sky (the field's, shown)
    std::array<platform::PictureBox*, 4> Projectile{};      // hidden banana frames
    platform::PictureBox* picBld = nullptr;                 // the skyline over the sky (the field's, shown)
    std::array<platform::PictureBox*, 4> nuke{};            // hidden frames of the other types
    std::array<platform::PictureBox*, 4> mag{};
    std::array<platform::PictureBox*, 4> war{};
    std::array<platform::PictureBox*, 4> Player{};          // the field's sprites, shown at their places
    platform::ImageSprite* imgProjectile = nullptr;
    platform::PictureBox* picArrow = nullptr;
    QLabel* lblWind = nullptr;
    platform::PictureBox* picPlayerpoints = nullptr;
    std::array<QLabel*, 4> lblPlayerPoints{};
    platform::PictureBox* imgPind = nullptr;
    QLabel* lblPind = nullptr;
    QLabel* lblPoint = nullptr;
    QLabel* lbl1 = nullptr;
    QLabel* lbl2 = nullptr;
    QLabel* lbl3 = nullptr;
    QLabel* lbl4 = nullptr;
    QLabel* lbl5 = nullptr;
    QLabel* lbl6 = nullptr;
    QLabel* lbl7 = nullptr;
    QLabel* lbl8 = nullptr;
    std::array<QLabel*, 4> lblFrags{};
    std::array<QLabel*, 4> lblPoints{};
    std::array<QLabel*, 4> lblAccuracy{};
    std::array<QLabel*, 4> lblName{};
    platform::PictureBox* picUI = nullptr;                  // the control strip
    std::array<platform::PictureBox*, 4> picSelect{};       // projectile icons
    QFrame* boxSelect = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblFlimit = nullptr;
    QFrame* Shape3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblcRound = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* lblScore1 = nullptr; // lblScore (1)
    QLabel* lblLeft = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblRight = nullptr;
    QFrame* Shape2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtAngle = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtVel = nullptr;
    QPushButton* cmdThrow = nullptr;

    // ---- Timers.
    platform::Timer tmrMain;      // 32 ms (set by the calibration): one flight step
    platform::Timer tmrCollision; // 60 ms: one collision test
    platform::Timer tmrTrap;      // 20 ms, always: the keyboard trap
    platform::Timer tmrPind;      // 125 ms: the turn indicator
    platform::Timer tmrMIDI;      // 1000 ms while music is on: the track clock
    platform::Timer tmrDeferredThrow; // 1 ms while a throw made during a pause of the battle waits
    platform::Timer tmrPlayback;      // while a recorded match plays back: its pace

    // ---- Fields (all zero, false or empty when the window is created).
    // The battle this window shows: its field (sky, skyline and the players' places and sprites,
    // which the boxes above show) and its match, whose values the fields below of the same names are.
    model::Battle battle;
    model::Field& field = battle.field;
    model::Match& match = battle.match;
    std::int16_t& intPlayer = match.intPlayer;
    model::Weapon& intWeapon = match.intWeapon;
    std::int16_t& intAngle = match.intAngle;
    std::int16_t& intLaunchX = match.intLaunchX;
    std::int16_t& intLaunchY = match.intLaunchY;
    std::int16_t& intTick = match.intTick;
    std::int16_t& intTimeDivisor = match.intTimeDivisor;
    std::int16_t& intFrame = match.intFrame;
    double& dblVelX = match.dblVelX;
    double& dblVelY = match.dblVelY;
    bool& blnNukeKill = match.blnNukeKill;
    double& dblWindDrift = match.dblWindDrift;
    double& dblMagX = match.dblMagX;
    double& dblMagY = match.dblMagY;
    double& dblWind = match.dblWind;
    std::int16_t& intWindDir = match.intWindDir;
    std::array<std::int32_t, 4>& lngPoints = match.lngPoints;
    std::array<std::int16_t, 4>& intFrags = match.intFrags;
    std::array<std::int16_t, 4>& intMisses = match.intMisses;
    std::array<std::int16_t, 4>& intMissMark = match.intMissMark;
    std::array<std::array<std::int16_t, 4>, 4>& intHasWeapon = match.intHasWeapon;
    QString& strDead = match.strDead;
    std::int16_t& intRound = match.intRound;
    std::array<std::int16_t, 2>& intRoundsWon = match.intRoundsWon;
    bool& blnRoundOver = match.blnRoundOver;
    bool& blnMatchOver = match.blnMatchOver;
    bool& blnDay = match.blnDay;
    QString& strCheat = match.strCheat;
    bool& blnGodMode = match.blnGodMode;
    bool& blnFlyMode = match.blnFlyMode;
    bool& blnAllBananas = match.blnAllBananas;
    // The window's own.
    std::int32_t& lngColorBg = battle.lngColorBg; // the colours the collision probes read
    std::int32_t& lngColorBld = battle.lngColorBld;
    std::int32_t& lngColorPlayer = battle.lngColorPlayer;
    std::int16_t intMidiTrack = 0;
    std::int16_t intMidiSeconds = 0;
    // The track draws. When a track ends depends on the wall clock, so its draws must not come from
    // the match's stream, where they would shift every later skyline, wind and award.
    platform::RandomStream musicStream;
    std::int16_t intPindTicks = 0;
    std::int16_t intPlaybackSpeed = 1; // a recorded match plays back at 1, 2, 4 or 8 times the pace
    bool blnPlaybackPaused = false;
    // The turn is played on another computer (network play): this computer's people and computer
    // players cannot throw, choose a type or press keys for it; only its fed record plays it. Set by
    // setRemoteTurn.
    bool blnRemoteTurn = false;

    // ---- Handlers and routines. The battle's own (the flight, the collision test, the impacts,
    // the kill, the turn, the points) are the model's: these run them as inputs of their own (a test
    // or a benchmark calls them directly) and the window shows what they change.
    void Form_Load() override;
    void GameLoad();
    void DrawBuildings();
    void RollRoundWind();
    void RollGustWind();
    void RedrawWind(); // empty picture, transparency over the sky, DrawWind
    void DrawWind();
    void MakeTransparent(platform::PictureBox& pic, float StartX, float StartY, float EndX, float EndY);
    void AlignBanana();
    void pIndication();
    void tmrPind_Timer();
    void txtAngle_KeyPress(int& KeyAscii);
    void txtVel_KeyPress(int& KeyAscii);
    void txtAngle_Change();
    void txtVel_Change();
    void picSelect_Click(int Index);
    void cmdThrow_Click();
    void tmrMain_Timer();
    void Magnetic();
    void tmrCollision_Timer();
    void BuildingCollision(std::int16_t& intNuke);
    void HitBuilding();
    void VaporizeBuilding(std::int16_t& intX);
    void Explode(platform::PictureBox& pic);
    void Vaporize(platform::PictureBox& pic);
    void PlayerCollision(std::int16_t intPlayer);
    void Afterthrow();
    void Points();
    void ShowPoints(std::int16_t intPoints);
    void ShowRounds(); // the round and the rounds won into their labels
    void EndGame();
    // The part of the window that the summary's shown labels take (score line, headers, rows), in
    // the window's coordinates; empty before EndGame.
    QRect summaryRect() const;
    void tmrTrap_Timer();
    void tmrMIDI_Timer();
    void CloseAndLoadMIDI();

    // The turn is (or is no longer) played on another computer; the boxes follow.
    void setRemoteTurn(bool remote);
    // The boxes take a person's keys only while a person at this computer has the turn.
    void showWhoTypes();
    // The battle takes the match's settings, players and pictures as they stand (a battle window
    // that a test sets up by hand, without loading a match; Form_Load gives a match its own).
    void takeSettings();

    // ---- The match's inputs (frmBrontix_steps.cpp).
    // The one way a throw enters the match, whoever makes it (a person at the boxes and Throw, a
    // computer player, a record being driven, a remote player's turn being fed).
    // Refused (false) unless the turn is ready for a throw, the type is offered and both numbers are
    // one to three digits. The boxes show the numbers as a player would have typed them.
    bool Throw(const model::Throw& command);
    // Runs a step as its timer, button or key would (whether it could happen is not checked).
    void runStep(const model::Step& step);
    // The record of the match so far: its seed, and each throw with its steps and final fingerprint.
    const model::MatchRecord& matchRecord() const { return battle.record(); }

    // Driving a match from a record instead of from the timers and the players. The next battle to
    // load takes the record's seed and ignores the players' throws, type buttons and keys.
    static void driveNextMatch(model::MatchRecord record);
    // Network play: the next battle to load records its match with this seed instead of the clock's,
    // in this starting wind instead of the one the last match here ended in (every computer of the
    // match builds the same rounds in the same wind), played by its players as usual.
    static void playNextMatchFrom(std::uint64_t seed, double startWind = 0);
    // The steps come from a record now: a driven match, or a remote player's turn being fed.
    bool isDriven() const { return battle.isDriven(); }
    // A remote player's turn in a match played here (network play): the steps he took before
    // throwing (type buttons, arrow keys, typed codes), his throw and the steps it took, run by
    // driveStep() instead of by this computer's timers and players, each checked before it runs,
    // the throw's fingerprint compared as it ends; recorded and told to the listeners like any
    // throw. False (and nothing fed) while a throw is under way or the match is driven.
    bool driveRemoteTurn(std::vector<model::Step> before, model::ThrowRecord turn)
    {
        return !isUnloaded() && battle.feedTurn(std::move(before), std::move(turn));
    }
    using Drive = model::Battle::Drive;
    // Runs the record's next step from the top of the event loop (the steps recorded inside the
    // battle's pauses run there on their own). Checks each step before it runs and each throw's
    // fingerprint after it.
    // A recorded match's summary and end choices wait for the end of the step that brought them,
    // so that a last throw that departs from its record says so before them, not over them.
    Drive driveStep();
    // The last driveStep ran a flight step or made a throw (a pacer waits a flight interval after it).
    bool lastDriveFlew() const { return battle.lastDriveFlew(); }
    // A step runs now with the battle waiting inside it (an impact's animation): a driver waits too.
    bool inStepPause() const { return battle.inPause(); }
    const QString& driveFault() const { return battle.driveFault(); }
    // Playback in the window (frmBrontix_playback.cpp): a driven battle paces its record itself and
    // takes the viewer's keys (Space, 1, 2, 4, 8, N or Right, Escape) instead of the players'.
    void tmrPlayback_Timer();
    // The record has played to its end (its last throw included).
    bool playbackFinished() const { return battle.tape().driving() && playbackDone(); }
    // The window plays a recorded match back.
    bool isPlayback() const { return battle.tape().driving(); }
    // The playback from its start again, at the speed chosen, not paused (the end's Watch Again).
    bool watchAgain();
    // The playback paused by the viewer goes on (the pause dialog's Resume).
    void resumePlayback();
    // A live battle joined late (a spectator; frmBrontix_seek.cpp): each turn, the keys before its
    // throw and the throw's record, fed and driven at once, with nothing shown and no wait paced,
    // each throw's fingerprint checked; then the window shows the field, the scores and the turn as
    // they stand. The listeners hear every throw end as it is driven. The number of turns driven
    // whole: fewer than given when one could not be fed or departed from its record.
    struct FedTurn {
        std::vector<model::Step> before;
        model::ThrowRecord record;
    };
    int catchUp(std::vector<FedTurn> turns);
    // Seeking in the playback (frmBrontix_seek.cpp): the match as it stands once this many of the
    // record's throws have ended (0: before the first; the record's throws: its end), reached at
    // once. False when the game departed from the record on the way.
    bool seekTo(int throwsEnded);
    // The throws the record holds, and how many of them have ended in the playback.
    int playbackThrows() const;
    int playbackPosition() const;
    // Where the round that is under way at a position began, and where the next one begins (the
    // record's end when none follows), in throws ended.
    int roundStartBefore(int position) const;
    int roundStartAfter(int position) const;

    // Puts player k's sprite at (left, top) on the field, and its box there.
    void movePlayer(int k, int left, int top) { battle.movePlayer(k, left, top); }
    // Moves player k's box to the sprite's place on the field.
    void showPlayer(int k);
    void takeOutPlayer(int k) { battle.takeOutPlayer(k); }

    // The field as a flight meets it: the sky, the skyline and the players' sprites, as they stand.
    model::FieldView fieldView() const { return battle.fieldView(); }
    // A fingerprint of the match as it stands: the sky and the skyline, every sprite's place and pixels,
    // points, frags, misses, holdings, the turn, the round and its score, the wind and the match's
    // random stream. The same after a throw on any machine that played the same match.
    std::uint64_t stateHash() const { return battle.stateHash(); }
    // The flight that a throw of these typed numbers would start now, in the current wind.
    model::Flight flightFor(double typedAngle, double typedVelocity) const
    {
        return battle.flightFor(typedAngle, typedVelocity);
    }
    // The field's pixel surface that a sprite's transparent pixels sample: picBld for the players,
    // picBg for every other box.
    bool isPlayerSprite(const platform::PictureBox& pic) const;
    // The player whose sprite the box shows; -1 for every other box.
    int playerIndexOf(const platform::PictureBox& pic) const;
    // The thrower stands on the right half of the city (computed in floating point).
    bool onRightHalf(int player) const { return battle.onRightHalf(player); }

protected:
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The model's pacer: its waits run the event loop on the game clock.
    bool wait(std::int32_t ms) override;
    bool pump() override;
    // The model's view (frmBrontix_view.cpp).
    void shown(model::Battle::Shown what) override;
    void sound(const QString& path) override;
    void endChoicesDue() override;
    void throwEnded(const model::ThrowRecord& record, bool roundEnded) override;
    void matchEnded() override;
    void turnReady() override;
    void showSprites();
    void showProjectile();
    void showChoices();
    void showPointsLabel();
    void showEntry(bool open);
    void showTyped();
    void showSummary();
    model::Lineup lineup() const;
    model::Cast cast() const;
    model::Start start();

    void buildLayout();        // frmBrontix_layout.cpp
    void deferredThrow();      // frmBrontix_throw.cpp
    void connectControls();
    void startPlayback();      // frmBrontix_playback.cpp
    void playbackSteps(bool toThrowEnd);
    void playbackKeys();
    bool playbackDone() const;
    void showPlaybackTitle();
    void learnPlayback();      // frmBrontix_seek.cpp
    void showWholeBattle();
    void showLoading();        // frmBrontix_round.cpp: the loading window, shown and painted
    static const Dialogs& dialogs();
    static std::vector<Listeners>& listenerSets();
    // Tells every set of listeners that has this event, while the battle stays open (its closing
    // is told while it closes).
    template <class Event, class... Args>
    void tell(Event Listeners::*event, const Args&... args)
    {
        const std::vector<Listeners> sets = listenerSets(); // a listener may add listeners
        bool closing = false;
        if constexpr (std::is_same_v<Event, decltype(Listeners::closing)>)
            closing = event == &Listeners::closing;
        for (const Listeners& heard : sets) {
            if (isUnloaded() && !closing)
                return;
            if (heard.*event)
                (heard.*event)(*this, args...);
        }
    }
    static frmBrontix* s_instance;

    std::optional<model::Throw> m_deferredThrow;
    // What the flight timers were last set to by the battle (a pause freezes them apart from it).
    bool m_flightTimed = false;
    bool m_collisionTimed = false;
    enum class PlaybackPhase { BetweenThrows, NumbersShown, Flying };
    PlaybackPhase m_playbackPhase = PlaybackPhase::BetweenThrows;
    std::vector<int> m_roundEnds;        // its rounds end with these throws (counted from 1)
    bool m_seeking = false;              // a seek drives the battle: nothing is shown or paced
    bool m_summaryDue = false;           // a driven match's summary and end choices wait for the
    bool m_endChoicesDue = false;        // step that brought them to end as recorded
};
