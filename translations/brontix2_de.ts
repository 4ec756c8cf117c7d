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
    <message>
        <source>Replay Ended</source>
        <translation>Wiedergabe: Ende</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Noch einmal</translation>
    </message>
</context>
<context>
    <name>frmReplays</name>
    <message>
        <source>Replays</source>
        <translation>Replays</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1, frag limit %2</source>
        <translation>%1, %2 Frags</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 gegen 2</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 gegen 1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>%1 vs %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source> &amp; </source>
        <translation> &amp; </translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>Nicht abspielbar</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Nicht beendet</translation>
    </message>
    <message>
        <source>Left at %1 - %2</source>
        <translation>Verlassen bei %1 - %2</translation>
    </message>
    <message>
        <source>%1 won %2 - %3</source>
        <translation>%1 gewinnt %2 - %3</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 Wurf</translation>
    </message>
    <message>
        <source>%1 throws</source>
        <translation>%1 Würfe</translation>
    </message>
    <message>
        <source>%1, %2 min</source>
        <translation>%1, %2 Min.</translation>
    </message>
    <message>
        <source>Enter plays, F2 renames, Delete deletes, Escape closes.</source>
        <translation>Enter spielt ab, F2 benennt um, Entf löscht, Esc schließt.</translation>
    </message>
    <message>
        <source>No replays yet. Every match played is recorded here.</source>
        <translation>Noch keine Aufnahmen. Jedes gespielte Match wird hier aufgezeichnet.</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Nicht abspielbar: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Type the new name and press Enter; Escape keeps the old one.</source>
        <translation>Neuen Namen eingeben und Enter drücken; Esc behält den alten.</translation>
    </message>
    <message>
        <source>No replay is chosen.</source>
        <translation>Keine Aufnahme gewählt.</translation>
    </message>
    <message>
        <source>A replay needs a name.</source>
        <translation>Eine Aufnahme braucht einen Namen.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Ein Name kann nicht mit einem Punkt beginnen: Die Datei wäre versteckt.</translation>
    </message>
    <message>
        <source>A name cannot hold a slash, a backslash or a control character.</source>
        <translation>Ein Name darf weder Schrägstrich noch umgekehrten Schrägstrich noch Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>There is already a file named %1.</source>
        <translation>Es gibt bereits eine Datei namens %1.</translation>
    </message>
    <message>
        <source>The replay could not be renamed (%1).</source>
        <translation>Die Aufnahme konnte nicht umbenannt werden (%1).</translation>
    </message>
    <message>
        <source>Delete the replay %1? It cannot be brought back.</source>
        <translation>Die Aufnahme %1 löschen? Sie lässt sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>Delete Replay</source>
        <translation>Aufnahme löschen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>%1 could not be deleted (%2).</source>
        <translation>%1 konnte nicht gelöscht werden (%2).</translation>
    </message>
    <message>
        <source>No file manager could be opened on %1.</source>
        <translation>Für %1 ließ sich keine Dateiverwaltung öffnen.</translation>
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
    <message>
        <source>Replays</source>
        <translation>Replays</translation>
    </message>
</context>
</TS>
