<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>frmBrontix</name>
    <message>
        <source>Angle of the throw, in degrees</source>
        <translation>Wurfwinkel in Grad</translation>
    </message>
    <message>
        <source>Speed of the throw</source>
        <translation>Wurfgeschwindigkeit</translation>
    </message>
    <message>
        <source>Which way the wind blows</source>
        <translation>Richtung des Windes</translation>
    </message>
    <message>
        <source>Strength of the wind</source>
        <translation>Stärke des Windes</translation>
    </message>
    <message>
        <source>Rounds a side must win to take the match</source>
        <translation>Runden, die eine Seite zum Sieg gewinnen muss</translation>
    </message>
    <message>
        <source>The round being played</source>
        <translation>Die laufende Runde</translation>
    </message>
    <message>
        <source>Rounds won by the left side and by the right side</source>
        <translation>Gewonnene Runden der linken und der rechten Seite</translation>
    </message>
    <message>
        <source>Throw with this angle and velocity</source>
        <translation>Mit diesem Winkel und dieser Geschwindigkeit werfen</translation>
    </message>
    <message>
        <source>Brontix</source>
        <translation>Brontix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Frags</source>
        <translation>Frags</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source> Frag Limit</source>
        <translation> Frag-Limit</translation>
    </message>
    <message>
        <source> Round</source>
        <translation> Runde</translation>
    </message>
    <message>
        <source> Score:</source>
        <translation> Stand</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Werfen</translation>
    </message>
    <message>
        <source>The recording ends here.</source>
        <translation>Die Aufnahme endet hier.</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <translation>Wiedergabe angehalten</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <translation>Wiedergabe %1x</translation>
    </message>
    <message>
        <source>%1 - %2 - throw %3 of %4, round %5</source>
        <translation>%1 - %2 - Wurf %3 von %4, Runde %5</translation>
    </message>
    <message>
        <source>%1 - %2 pts</source>
        <translation>%1 - %2 Pkt.</translation>
    </message>
    <message>
        <source>%1 pps</source>
        <translation>%1 px/s</translation>
    </message>
</context>
<context>
    <name>frmCredits</name>
    <message>
        <source>Brontix Credits</source>
        <translation>Brontix-Abspann</translation>
    </message>
    <message>
        <source>Credits Completed</source>
        <translation>Abspann beendet</translation>
    </message>
</context>
<context>
    <name>frmEndgame</name>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Spiel angehalten</translation>
    </message>
    <message>
        <source>Replay Paused</source>
        <translation>Wiedergabe: Pause</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Thanks for Playing</source>
        <translation>Danke fürs Spielen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Abspann</translation>
    </message>
</context>
<context>
    <name>frmLoading</name>
    <message>
        <source>Synchronizing Timers...</source>
        <translation>Zeitgeber werden abgeglichen...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Off edge???</source>
        <translation>Über den Rand???</translation>
    </message>
    <message>
        <source>Collision???</source>
        <translation>Kollision???</translation>
    </message>
    <message>
        <source>Rendering Sky...</source>
        <translation>Himmel wird gezeichnet...</translation>
    </message>
    <message>
        <source>Rendering Buildings...</source>
        <translation>Gebäude werden gezeichnet...</translation>
    </message>
    <message>
        <source>Rendering Player %1...</source>
        <translation>Spieler %1 wird gezeichnet...</translation>
    </message>
    <message>
        <source>Creating Wind...</source>
        <translation>Wind wird erzeugt...</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Computer: Rookie</source>
        <translation>Computer: Neuling</translation>
    </message>
    <message>
        <source>Computer: Gunner</source>
        <translation>Computer: Schütze</translation>
    </message>
    <message>
        <source>Computer: Regular</source>
        <translation>Computer: Routinier</translation>
    </message>
    <message>
        <source>Computer: Veteran</source>
        <translation>Computer: Veteran</translation>
    </message>
    <message>
        <source>Computer: Ace</source>
        <translation>Computer: Ass</translation>
    </message>
    <message>
        <source>Another computer</source>
        <translation>Anderer Computer</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Keine Figuren gefunden</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Gib einen Spielernamen ein</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Computer %1</translation>
    </message>
</context>
<context>
    <name>frmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Gravity Level (0.5 - 20)</source>
        <translation>Schwerkraft (0.5 - 20)</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Time of Day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>Frag Limit</source>
        <translation>Frag-Limit</translation>
    </message>
    <message>
        <source>Wind Extremity</source>
        <translation>Windstärke</translation>
    </message>
    <message>
        <source>Building Height</source>
        <translation>Gebäudehöhe</translation>
    </message>
    <message>
        <source>  Wind Gusts</source>
        <translation>  Windböen</translation>
    </message>
    <message>
        <source>  Music</source>
        <translation>  Musik</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 gegen 1</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 gegen 2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Brontix 2 - The Return</source>
        <translation>Brontix 2 - Die Rückkehr</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Abgleichtest</translation>
    </message>
</context>
</TS>
