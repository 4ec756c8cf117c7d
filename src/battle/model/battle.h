// The battle as a model that plays itself: the field, the match, the projectile, the settings it is
// played under, the match's random stream and the record of its steps, with the whole sequence of a
// match (building a round, each throw, every impact, the kill, the turn, the match's end). It holds
// no widget, timer or event loop: its waits go to a pacer, and what there is to show, sound and
// animate goes to a view. A window paces it with the game clock and shows it; the headless runner
// paces nothing and shows nothing, and plays or checks a whole match as fast as the machine can.
#pragma once

#include "battle/model/field.h"
#include "battle/model/impacts.h"
#include "battle/model/match.h"
#include "battle/model/projectiles.h"
#include "battle/model/step_tape.h"
#include "platform/random_stream.h"
#include "shared/modMain.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace model {

// Where the match stands, as one value.
enum class Phase {
    Idle,     // no match yet, or the battle has stopped
    Building, // a round is being built
    Aiming,   // the player who has the turn may throw
    Flying,   // a projectile is in the air
    Impact,   // a strike is being drawn and scored (the projectile may fly on: a war projectile)
    MatchOver // the summary stands: the match is over for good
};

// Who plays the match and under which settings.
struct Lineup {
    modMain::MatchSettings settings;
    int players = 2; // 2 or 4, twice the game type
    std::array<QString, kMaxPlayers> names;
    std::array<QString, kMaxPlayers> characters;
};

// The pictures a match shows, loaded by whoever makes the battle: each player's character (standing,
// and its two throwing poses, with a placeholder where a file is missing; the poses as the files
// give them, null where missing, for the dance) and the projectile's frames.
struct Cast {
    struct Character {
        QImage standing;
        std::array<QImage, 2> throwing; // 1 toward the right, 2 toward the left (placeholders)
        std::array<QImage, 2> dancing;  // the same poses as read, null when a file is missing
    };
    std::array<Character, kMaxPlayers> players;
    std::array<std::array<QImage, 4>, kWeaponTypes> frames; // [type][frame]
};

// How the match's record starts: recorded from a seed (the clock's, or a network match's), or driven
// from a record made before.
struct Start {
    std::uint64_t seed = 0;
    double startWind = 0;                 // the wind a match without wind extremity keeps
    std::optional<MatchRecord> drive;     // a record to drive instead of recording
};

// The battle has been closed while it waited: its sequence unwinds from that wait.
struct Stopped {};

class Battle {
public:
    // Paces the battle's waits. While a wait lasts, whatever else the battle does in that time (the
    // steps of a flight that goes on, the players' keys) comes back to it through step(); with
    // nothing to pace (the headless runner), a wait returns at once.
    class Pacer {
    public:
        virtual ~Pacer() = default;
        // Each returns false when the battle was closed meanwhile.
        virtual bool wait(std::int32_t ms) = 0; // this long, in ms of the game clock
        virtual bool pump() = 0;                // once round whatever is due
    };

    // What changed, for whoever shows the battle. Each is told at the moment the battle makes the
    // change, so that a view shows every frame of an animation as the battle draws it.
    enum class Shown {
        Loading,    // the loading window while a round is built: loadingStatus() / loadingProgress()
        Sprites,    // the players' places, pictures and whether they are shown; the wind box and the points panel
        Projectile, // its place, frame and whether it is shown
        Wind,       // the arrow and the strength are drawn afresh
        Panels,     // the points panel takes the sky behind it afresh (a new round)
        Title,      // the window's title: who has the turn, and his points
        ThrowerLine,// the thrower's line on the points panel
        Rounds,     // the round and the rounds won
        Choices,    // the special projectiles offered, and the type in hand
        Entry,      // the throw's boxes are ready for the next throw: enabled, emptied, focused
        Typed,      // what the boxes hold was typed: entry()
        EntryClosed,// ... closed during a flight
        Points,     // the floating points label: pointsLabel()
        Turn,       // the turn marker over the player who has the turn
        Timers,     // the flight and collision timers start or stop: flightTicking(), collisionTicking()
        Summary,    // the end of the match: the summary over the field
    };
    class View {
    public:
        virtual ~View() = default;
        virtual void shown(Shown what) = 0;
        // A sound of the media pack (its relative path) on the one effect channel.
        virtual void sound(const QString& path) = 0;
        // The summary has stood alone for its wait: the end of the match's choices are due.
        virtual void endChoicesDue() {}
        // The match's events, for the controllers: a throw and everything that followed it ended
        // (roundEnded: it won a side the round); then either the match ended with that throw, or the
        // player who has the turn may throw. Not told while a record is driven.
        virtual void throwEnded(const ThrowRecord& record, bool roundEnded) { (void)record, (void)roundEnded; }
        virtual void matchEnded() {}
        virtual void turnReady() {}
    };

    Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    void setPacer(Pacer* pacer) { m_pacer = pacer; }
    void setView(View* view) { m_view = view; }

    // ---- The match.
    // The simulation whose rules the battle plays by: its record's (see kSimulation).
    int simulation() const { return m_simulation; }
    void setSimulation(int simulation) { m_simulation = simulation; }
    // The settings and players, and their pictures, the battle plays under before a match begins
    // (begin() sets them too).
    void setLineup(const Lineup& lineup) { m_lineup = lineup; }
    void setCast(const Cast& cast) { m_cast = cast; }
    const Cast& cast() const { return m_cast; }
    // The scores of a match not yet begun: nothing won, round 1.
    void resetScores();
    // A new match: scores, the first round's number, the pictures, the record started or driven.
    void begin(const Lineup& lineup, const Cast& cast, Start start);
    // Builds a round: the sky, the city with the players on their roofs, the wind, the projectile
    // in hand. Throws Stopped when the battle stops during one of its waits.
    void buildRound();
    // The battle is closed: a wait under way unwinds (Stopped), and nothing more is taken.
    void stop() { m_stopped = true; }
    bool stopped() const { return m_stopped; }

    // ---- The one door for every input, whoever makes it (a person, a computer player, a record,
    // a remote player). Each returns once the battle has nothing more to do for it; an input's own
    // waits go to the pacer meanwhile.
    // A throw: refused (false) unless the turn is ready, the type is offered and both numbers are
    // as a player can type them.
    // fedOnly: the turn is played on another computer, and takes only a throw fed from his record.
    bool throwNow(const Throw& command, bool fedOnly = false);
    // What the turn's Angle and Velocity boxes hold, as whoever plays the turn types it (a person at
    // the keyboard, a computer player's hands, a replay showing the next throw's numbers): no digit
    // to three digits. Typing anything else is refused (false) and changes nothing.
    struct Entry {
        QString angle;
        QString velocity;
    };
    const Entry& entry() const { return m_entry; }
    bool typeAngle(const QString& digits) { return type(m_entry.angle, digits); }
    bool typeVelocity(const QString& digits) { return type(m_entry.velocity, digits); }
    // A step of a timer, a button or a key, recorded on the tape. The flight and collision steps
    // are taken only while their timers would run (flightTicking / collisionTicking).
    void step(const Step& step);
    // Runs a step as its timer, button or key would, without recording it or checking that it could
    // happen (a test's direct call of a handler).
    void runStep(const Step& step);
    // Runs a part of the battle's sequence as an input of its own (a handler called directly): when
    // the battle stops during one of its waits, it unwinds quietly to here. A battle already stopped
    // runs up to its first wait.
    template <class F> void run(F&& f)
    {
        try {
            f();
        } catch (const Stopped&) {
            m_phase = Phase::Idle;
        }
    }

    // ---- Driving from a record.
    enum class Drive {
        Stepped,    // one step (or a throw) of the record ran
        ThrowEnded, // ... and it ended a throw, in the state recorded
        Finished,   // the record (or the fed turn) has been played to its end, or the battle stopped
        Failed,     // the game departed from the record: driveFault() says where
    };
    Drive driveStep();
    // A remote player's turn in a match recorded here: his steps before the throw, then his throw.
    bool feedTurn(std::vector<Step> before, ThrowRecord turn);
    bool isDriven() const { return m_tape.driving() || m_tape.feeding(); }
    bool lastDriveFlew() const { return m_lastDrivenFlight; }
    bool inPause() const { return m_tape.inPause(); }
    const QString& driveFault() const { return m_driveFault; }
    const StepTape& tape() const { return m_tape; }
    const MatchRecord& record() const { return m_tape.record(); }

    // ---- What the battle shows.
    Phase phase() const { return m_phase; }
    bool flightTicking() const { return m_flightTicking; }
    bool collisionTicking() const { return m_collisionTicking; }
    bool inCollision() const { return m_inCollision; }
    struct Projectile {
        int left = 92;
        int top = 392;
        Weapon picture = Weapon::Banana; // the frame shown: its type and number
        int frame = 0;
        bool shown = true;
    };
    const Projectile& projectile() const { return m_projectile; }
    const QImage& projectileImage() const;
    QSize projectileSize() const { return projectileImage().size(); }
    struct PointsLabel {
        QString text;
        int left = 378;
        int top = 256;
        std::int32_t colour = platform::kWhite;
        bool shown = false;
    };
    const PointsLabel& pointsLabel() const { return m_points; }
    // The points label put where the next payment rises from (a test's start).
    void placePointsLabel(int left, int top)
    {
        m_points.left = left;
        m_points.top = top;
    }
    static constexpr int kPointsLabelWidth = 56;
    // While a round is built, its loading status and progress.
    bool loadingOpen() const { return m_loadingOpen; }
    const QString& loadingStatus() const { return m_loadingStatus; }
    int loadingProgress() const { return m_loadingProgress; }
    bool spritesShown() const { return m_spritesShown; } // during a round's building they are hidden
    bool panelsShown() const { return m_panelsShown; }   // the wind box and the points panel
    // The special projectile types offered the player who has the turn (the banana is always in
    // hand; with every type on offer no type is shown as awarded).
    const std::array<bool, kWeaponTypes>& offered() const { return m_offered; }
    const Lineup& lineup() const { return m_lineup; }
    bool onRightHalf(int player) const;
    // The field as a flight meets it: the sky, the skyline and the players' sprites, as they stand.
    FieldView fieldView() const { return field.view(m_lineup.players); }
    // The flight that a throw of these typed numbers would start now, in the current wind.
    Flight flightFor(double typedAngle, double typedVelocity) const;
    // A fingerprint of the match as it stands: the sky and the skyline, every sprite's place and
    // pixels, points, frags, misses, holdings, the turn, the round and its score, the wind and the
    // match's random stream. The same after a throw on any machine that played the same match.
    std::uint64_t stateHash() const;
    // The match's random stream.
    double rnd() { return m_stream.next(); }
    platform::RandomStream& stream() { return m_stream; }

    // The flight and collision timers start or stop (a test starts a flight's collision tests alone).
    void setTicking(bool flight, bool collision);
    // Moves player k's sprite (the arrows in flight mode, a test).
    void movePlayer(int k, int left, int top);
    void takeOutPlayer(int k) { movePlayer(k, field.players[static_cast<std::size_t>(k)].left, kOutTop); }
    // The projectile moved by hand (a test, the flight mode's keys).
    void moveProjectile(int left, int top);
    // Puts the projectile in the hand of the player who has the turn.
    void alignBanana();
    // The sprite's white takes the skyline behind it, where it stands.
    void makeTransparent(int player);
    // The velocity every flight step reads: the throw's, as typed (a test sets it by hand).
    void setTypedVelocity(double velocity) { m_velocity = velocity; }

    // ---- The handlers of the match's sequence, each a part of a step (the window's handlers of the
    // same names call them).
    void flightTick();     // tmrMain_Timer
    void collisionTick();  // tmrCollision_Timer
    void buildingCollision(std::int16_t& intNuke);
    void hitBuilding();
    void vaporizeBuilding(std::int16_t& intX);
    void explode(int player);
    void vaporize(int player);
    void playerCollision(std::int16_t intHit);
    void afterthrow();
    void points();
    void showPoints(std::int16_t intPoints);
    void endGame();
    void drawBuildings();
    void rollGustWind();
    void selectWeapon(int index);
    void arrowKey(int index);
    void typedCode(int code);
    void magnetic();

    Field field;
    Match match;
    // The colours the last probes read, as each probe left them.
    std::int32_t lngColorBg = 0;
    std::int32_t lngColorBld = 0;
    std::int32_t lngColorPlayer = 0;

private:
    void pause(std::int32_t ms); // a wait of the spec: numbered on the tape, paced by the pacer
    void pumpPause();            // a pump of the spec
    void runFedSteps(std::uint32_t pause);
    bool stepAllowed(const Step& step) const;
    void closeThrowIfOver();
    void failDrive(const QString& why, const ThrowRecord* at = nullptr);
    void startFlight();
    void newRound(); // buildRound's sequence, inside an input that is under way
    void show(Shown what)
    {
        if (m_view)
            m_view->shown(what);
    }
    void sound(const QString& path)
    {
        if (m_view)
            m_view->sound(path);
    }
    bool type(QString& box, const QString& digits);
    void setLoading(const QString& status, int progress);
    void setProgress(int progress);
    void setSpritePicture(int player, const QImage& picture);
    template <class Impact> void playImpact(Impact& impact)
    {
        while (const Wait wait = impact.next())
            pause(*wait);
    }
    bool offers(int type) const { return isWeaponIndex(type) && match.offers(weaponAt(type)); }

    Pacer* m_pacer = nullptr;
    View* m_view = nullptr;
    Lineup m_lineup;
    Cast m_cast;
    platform::RandomStream m_stream;
    StepTape m_tape;
    Phase m_phase = Phase::Idle;
    int m_simulation = kSimulation;
    bool m_stopped = false;
    bool m_flightTicking = false;
    bool m_collisionTicking = false;
    bool m_inCollision = false;  // a collision test is under way: a nested one must not start
    bool m_flightOver = false;   // afterthrow has ended the current throw's flight
    Entry m_entry;
    Throw m_throw;               // the throw in the air, as typed
    double m_velocity = 0;       // its velocity, read at every flight step
    Projectile m_projectile;
    PointsLabel m_points;
    bool m_loadingOpen = false;
    QString m_loadingStatus;
    int m_loadingProgress = 0;
    bool m_spritesShown = true;
    bool m_panelsShown = true;
    std::array<bool, kWeaponTypes> m_offered{};
    int m_roundsWonAtThrow = 0;
    QString m_driveFault;
    bool m_lastDrivenFlight = false;
    std::array<std::optional<platform::Surface>, 2> m_skies; // the night's and the day's, once drawn
    mutable ImageHashCache m_skyHash;
    mutable ImageHashCache m_skylineHash;
};

} // namespace model
