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
    <message>
        <source>Rookie</source>
        <translation>Neuling</translation>
    </message>
    <message>
        <source>Gunner</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Routinier</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Veteran</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a computer player&apos;s name and level</comment>
        <translation>%1 (%2)</translation>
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
    <name>frmDropout</name>
    <message>
        <source>Kept for %1 s</source>
        <translation>Frei gehalten: %1 s</translation>
    </message>
    <message>
        <source>Dropped Out</source>
        <translation>Ausgefallen</translation>
    </message>
    <message>
        <source>%1&apos;s computer has dropped out.</source>
        <translation>Der Computer von %1 ist ausgefallen.</translation>
    </message>
    <message>
        <source>Let the Computer Play</source>
        <translation>Computer spielen lassen</translation>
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
    <name>frmHost</name>
    <message>
        <source>Group key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>List this game for everyone in the group, so that they can join it without the code</source>
        <translation>Dieses Spiel allen in der Gruppe zeigen, damit sie ohne den Code beitreten können</translation>
    </message>
    <message>
        <source>Connecting to the broker at %1</source>
        <translation>Verbindung zum Broker %1 wird aufgebaut</translation>
    </message>
    <message>
        <source>Read this code out to the players who join:</source>
        <translation>Lies diesen Code den Mitspielern vor:</translation>
    </message>
    <message>
        <source>Host a network game</source>
        <translation>Netzwerkspiel eröffnen</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Eröffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Gib den Hostnamen des Brokers ein</translation>
    </message>
    <message>
        <source>Everyone is here: Start begins the match</source>
        <translation>Alle sind da: Start beginnt das Spiel</translation>
    </message>
    <message>
        <source>Waiting for the players to join</source>
        <translation>Warten auf die Mitspieler</translation>
    </message>
</context>
<context>
    <name>frmJoin</name>
    <message>
        <source>Group key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Cannot hear the games on the local network. Type the host&apos;s address and the code instead</source>
        <translation>Die Spiele im lokalen Netz sind nicht zu hören. Gib stattdessen die Adresse des Hosts und den Code ein</translation>
    </message>
    <message>
        <source>Cannot list the group&apos;s games: %1</source>
        <translation>Die Spiele der Gruppe lassen sich nicht auflisten: %1</translation>
    </message>
    <message>
        <source>Games on the local network and the broker</source>
        <translation>Spiele im lokalen Netz und beim Broker</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, and its port after a colon if it has one, such as 192.168.1.20:47018</source>
        <translation>Gib die Adresse des Hosts ein, mit dem Port nach einem Doppelpunkt, falls er einen hat, etwa 192.168.1.20:47018</translation>
    </message>
    <message>
        <source>  (started)</source>
        <translation>  (läuft)</translation>
    </message>
    <message>
        <source>Join a network game</source>
        <translation>Netzwerkspiel beitreten</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Spiele im lokalen Netz</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Einladecode</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Keine Figuren gefunden</translation>
    </message>
    <message>
        <source>That is not an invite code. A code has eight letters and digits, such as K7M2-QX9P.</source>
        <translation>Das ist kein Einladecode. Ein Code hat acht Buchstaben und Ziffern, etwa K7M2-QX9P.</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Gib einen Spielernamen ein</translation>
    </message>
    <message>
        <source>Enter the host&apos;s address, or choose a game from the list</source>
        <translation>Gib die Adresse des Hosts ein oder wähle ein Spiel aus der Liste</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Gib den Hostnamen des Brokers ein</translation>
    </message>
    <message>
        <source>Joining the game</source>
        <translation>Trete dem Spiel bei</translation>
    </message>
    <message>
        <source>Waiting for the host to start</source>
        <translation>Warten auf den Start durch den Host</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Zusehen</translation>
    </message>
    <message>
        <source>Watch the game without a seat</source>
        <translation>Dem Spiel ohne Platz zusehen</translation>
    </message>
    <message>
        <source>Asking the host to let us watch</source>
        <translation>Der Host wird gefragt, ob wir zusehen dürfen</translation>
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
    <message numerus="yes">
        <source>%n throws</source>
        <translation>
            <numerusform>%n Wurf</numerusform>
            <numerusform>%n Würfe</numerusform>
        </translation>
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
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Abgleichtest</translation>
    </message>
    <message>
        <source>Test completed in %1 ms, adjusted timers to %2</source>
        <translation>Test in %1 ms fertig, Timer auf %2 gestellt</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>That is not a group key. A group key has sixteen letters and digits, such as K7M2-QX9P-AB3D-EF4G: your group&apos;s keeper gives it</source>
        <translation>Das ist kein Gruppenschlüssel. Ein Gruppenschlüssel hat sechzehn Buchstaben und Ziffern, etwa K7M2-QX9P-AB3D-EF4G: Ihn gibt der Verwalter deiner Gruppe</translation>
    </message>
    <message>
        <source>That is not a broker&apos;s address. Type its host name or IP address, and its port after a colon when it is not 8883, such as broker.example.org:8883.</source>
        <translation>Das ist keine Broker-Adresse. Gib seinen Hostnamen oder seine IP-Adresse ein, mit dem Port nach einem Doppelpunkt, wenn er nicht 8883 ist, etwa broker.example.org:8883.</translation>
    </message>
    <message>
        <source>Enter the group key your group&apos;s keeper gave, such as K7M2-QX9P-AB3D-EF4G.</source>
        <translation>Gib den Gruppenschlüssel ein, den der Verwalter deiner Gruppe dir gab, etwa K7M2-QX9P-AB3D-EF4G.</translation>
    </message>
    <message>
        <source>That is no invite code: eight letters and digits, such as K7M2-QX9P</source>
        <translation>Das ist kein Einladecode: acht Buchstaben und Ziffern, etwa K7M2-QX9P</translation>
    </message>
    <message>
        <source>Internet (broker)</source>
        <translation>Internet (Broker)</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokales Netz</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a seat&apos;s state</comment>
        <translation>frei</translation>
    </message>
    <message>
        <source>here</source>
        <comment>a seat&apos;s state</comment>
        <translation>hier</translation>
    </message>
    <message>
        <source>joined</source>
        <comment>a seat&apos;s state</comment>
        <translation>beigetreten</translation>
    </message>
    <message>
        <source>dropped</source>
        <comment>a seat&apos;s state</comment>
        <translation>ausgefallen</translation>
    </message>
    <message>
        <source>Network play is not available on this computer: %1</source>
        <translation>Netzwerkspiel ist auf diesem Computer nicht verfügbar: %1</translation>
    </message>
</context>
<context>
    <name>model::Battle</name>
    <message>
        <source>throw %1</source>
        <translation>Wurf %1</translation>
    </message>
    <message>
        <source>a step that could not have happened there</source>
        <translation>ein Schritt, der dort nicht möglich war</translation>
    </message>
    <message>
        <source>it ends in another state than it did when it was recorded</source>
        <translation>er endet in einem anderen Zustand als bei der Aufzeichnung</translation>
    </message>
    <message>
        <source>steps were left after its flight ended</source>
        <translation>nach dem Ende des Flugs blieben Schritte übrig</translation>
    </message>
    <message>
        <source>a step waits for a pause that never came</source>
        <translation>ein Schritt wartet auf eine Pause, die nie kam</translation>
    </message>
    <message>
        <source>its steps ran out before its flight ended</source>
        <translation>seine Schritte gingen vor dem Ende des Flugs aus</translation>
    </message>
    <message>
        <source>the throw could not be made at that turn</source>
        <translation>der Wurf war in diesem Zug nicht möglich</translation>
    </message>
    <message>
        <source>the start of the match</source>
        <translation>Spielbeginn</translation>
    </message>
    <message>
        <source>The recorded match departs from this game at %1: %2.</source>
        <translation>Die Aufzeichnung weicht von diesem Spiel ab (%1): %2.</translation>
    </message>
</context>
<context>
    <name>net::LanClient</name>
    <message>
        <source>nobody hosts a game there. Check the address and port, and that the host&apos;s game is open</source>
        <translation>dort eröffnet niemand ein Spiel. Prüfe Adresse und Port und ob das Spiel des Hosts offen ist</translation>
    </message>
    <message>
        <source>no computer has that name. Check the address</source>
        <translation>kein Computer hat diesen Namen. Prüfe die Adresse</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>der Host hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the network did not carry it. Check this computer&apos;s network connection</source>
        <translation>das Netz hat sie nicht übertragen. Prüfe die Netzwerkverbindung dieses Computers</translation>
    </message>
    <message>
        <source>the connection failed. Check the network and try again</source>
        <translation>die Verbindung ist fehlgeschlagen. Prüfe das Netz und versuche es noch einmal</translation>
    </message>
    <message>
        <source>no answer within %1 s. Check the address, and that both computers are on one network</source>
        <translation>keine Antwort innerhalb von %1 s. Prüfe die Adresse und ob beide Computer im selben Netz sind</translation>
    </message>
    <message>
        <source>Lost the connection to the host at %1: %2</source>
        <translation>Die Verbindung zum Host %1 ist verloren: %2</translation>
    </message>
    <message>
        <source>Could not reach the host at %1: %2</source>
        <translation>Der Host %1 ist nicht erreichbar: %2</translation>
    </message>
</context>
<context>
    <name>net::LanHost</name>
    <message>
        <source>Cannot host a game on port %1: another program uses it. Close that program and host again</source>
        <translation>Kein Spiel auf Port %1 möglich: Ein anderes Programm nutzt ihn. Schließe dieses Programm und eröffne erneut</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: this computer does not allow it. Check its network settings</source>
        <translation>Kein Spiel auf Port %1 möglich: Dieser Computer erlaubt es nicht. Prüfe seine Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>it made way for a newer connection</source>
        <translation>sie machte einer neueren Verbindung Platz</translation>
    </message>
    <message>
        <source>it closed the connection</source>
        <translation>sie hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>its connection broke</source>
        <translation>seine Verbindung ist abgerissen</translation>
    </message>
    <message>
        <source>it stopped reading</source>
        <translation>es hat aufgehört zu lesen</translation>
    </message>
</context>
<context>
    <name>net::MatchSession</name>
    <message>
        <source>That code is not this game&apos;s. Ask the host for the code</source>
        <translation>Dieser Code gehört nicht zu diesem Spiel. Frag den Host nach dem Code</translation>
    </message>
    <message>
        <source>The host did not answer within %1 s. Check the address and that the host&apos;s game is open</source>
        <translation>Der Host hat nicht innerhalb von %1 s geantwortet. Prüfe die Adresse und ob das Spiel des Hosts offen ist</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the joiner version %2. Both computers need the same release of Brontix 2</source>
        <translation>Dieses Spiel spricht Netzwerkversion %1 und der Beitretende Version %2. Beide Computer brauchen dieselbe Ausgabe von Brontix 2</translation>
    </message>
    <message>
        <source>Seat %1 is not waiting for that player. Rejoin under the name you played with</source>
        <translation>Platz %1 wartet nicht auf diesen Spieler. Tritt unter dem Namen wieder bei, mit dem du gespielt hast</translation>
    </message>
    <message>
        <source>The match has started. Join the host&apos;s next match</source>
        <translation>Das Spiel hat begonnen. Tritt dem nächsten Spiel des Hosts bei</translation>
    </message>
    <message>
        <source>The match is full. Join the host&apos;s next match</source>
        <translation>Das Spiel ist voll. Tritt dem nächsten Spiel des Hosts bei</translation>
    </message>
    <message>
        <source>The host turned us away: %1</source>
        <translation>Der Host hat uns abgewiesen: %1</translation>
    </message>
    <message>
        <source>The game of seat %1 departed from the match at throw %2</source>
        <translation>Das Spiel von Platz %1 ist bei Wurf %2 vom Spiel abgewichen</translation>
    </message>
    <message>
        <source>The host gave us another seat than ours</source>
        <translation>Der Host hat uns einen anderen Platz als unseren gegeben</translation>
    </message>
    <message>
        <source>The host&apos;s welcome lists no host</source>
        <translation>Die Begrüßung des Hosts nennt keinen Host</translation>
    </message>
    <message>
        <source>The host gave our seat to another connection</source>
        <translation>Der Host hat unseren Platz einer anderen Verbindung gegeben</translation>
    </message>
    <message>
        <source>The host left the match: the broker lost its connection</source>
        <translation>Der Host hat das Spiel verlassen: Der Broker hat seine Verbindung verloren</translation>
    </message>
    <message>
        <source>the broker lost its connection</source>
        <translation>der Broker hat seine Verbindung verloren</translation>
    </message>
    <message>
        <source>The host lost our connection</source>
        <translation>Der Host hat unsere Verbindung verloren</translation>
    </message>
    <message>
        <source>Our game departed from the match at throw %1</source>
        <translation>Unser Spiel ist bei Wurf %1 vom Spiel abgewichen</translation>
    </message>
    <message>
        <source>The host left the match</source>
        <translation>Der Host hat das Spiel verlassen</translation>
    </message>
    <message>
        <source>We left the match</source>
        <translation>Wir haben das Spiel verlassen</translation>
    </message>
    <message>
        <source>The host stopped answering</source>
        <translation>Der Host antwortet nicht mehr</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>The host&apos;s computer plays the first player</source>
        <translation>Der Computer des Hosts spielt den ersten Spieler</translation>
    </message>
    <message>
        <source>The rejoiner holds more throws than the match has made</source>
        <translation>Der Zurückkehrende hat mehr Würfe, als das Spiel gemacht hat</translation>
    </message>
    <message>
        <source>%1 was lost: %2</source>
        <translation>%1 ist verloren: %2</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 hat das Spiel verlassen</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 ist gegangen</translation>
    </message>
    <message>
        <source>no word from it for %1 s</source>
        <translation>seit %1 s kein Lebenszeichen</translation>
    </message>
    <message>
        <source>its connection closed (%1)</source>
        <translation>seine Verbindung wurde geschlossen (%1)</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the spectator version %2. Both computers need the same release of Brontix 2</source>
        <translation>Dieses Spiel spricht Netzwerkversion %1 und der Zuschauer Version %2. Beide Computer brauchen dieselbe Ausgabe von Brontix 2</translation>
    </message>
    <message>
        <source>The match has as many spectators as it takes (%1)</source>
        <translation>Das Spiel hat schon so viele Zuschauer, wie es aufnimmt (%1)</translation>
    </message>
    <message>
        <source>Too many spectators are arriving at once. Try again in a moment</source>
        <translation>Zu viele Zuschauer kommen auf einmal. Versuche es gleich noch einmal</translation>
    </message>
</context>
<context>
    <name>net::MqttCarrier</name>
    <message>
        <source>The broker does not let this game be followed. Ask the group&apos;s keeper to set it up with the game&apos;s own configuration</source>
        <translation>Der Broker lässt dieses Spiel nicht verfolgen. Bitte den Verwalter der Gruppe, ihn mit der Konfiguration des Spiels einzurichten</translation>
    </message>
    <message>
        <source>The game could not set up its connection to the broker</source>
        <translation>Das Spiel konnte seine Verbindung zum Broker nicht einrichten</translation>
    </message>
    <message>
        <source>Cannot read the broker&apos;s certificate file %1. Check the file that BRONTIX2_BROKER_CA names</source>
        <translation>Die Zertifikatsdatei %1 des Brokers ist nicht lesbar. Prüfe die Datei, die BRONTIX2_BROKER_CA nennt</translation>
    </message>
    <message>
        <source>The broker at %1 is not one this game trusts: its certificate could not be checked. Check the address, and name the broker&apos;s CA certificate in BRONTIX2_BROKER_CA if your group&apos;s keeper made one</source>
        <translation>Dem Broker %1 vertraut dieses Spiel nicht: Sein Zertifikat ließ sich nicht prüfen. Prüfe die Adresse und nenne das CA-Zertifikat des Brokers in BRONTIX2_BROKER_CA, falls der Verwalter deiner Gruppe eines erstellt hat</translation>
    </message>
    <message>
        <source>Cannot reach the broker at %1. Check the address and port, your network connection, and that the broker is running</source>
        <translation>Der Broker %1 ist nicht erreichbar. Prüfe Adresse und Port, deine Netzwerkverbindung und ob der Broker läuft</translation>
    </message>
    <message>
        <source>Cannot find the broker %1. Check its address</source>
        <translation>Der Broker %1 ist nicht zu finden. Prüfe seine Adresse</translation>
    </message>
    <message>
        <source>The broker at %1 turned the group key away. Check the key your group&apos;s keeper gave</source>
        <translation>Der Broker %1 hat den Gruppenschlüssel abgewiesen. Prüfe den Schlüssel, den der Verwalter deiner Gruppe dir gab</translation>
    </message>
    <message>
        <source>The broker at %1 turned the game away. Ask your group&apos;s keeper whether it takes players now</source>
        <translation>Der Broker %1 hat das Spiel abgewiesen. Frag den Verwalter deiner Gruppe, ob er jetzt Spieler annimmt</translation>
    </message>
    <message>
        <source>Lost the connection to the broker at %1. Check your network connection, and that the broker is still running</source>
        <translation>Die Verbindung zum Broker %1 ist verloren. Prüfe deine Netzwerkverbindung und ob der Broker noch läuft</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>die Verbindung ist abgerissen</translation>
    </message>
</context>
<context>
    <name>online::MatchLink</name>
    <message>
        <source>The match stopped: %1</source>
        <translation>Das Spiel wurde beendet: %1</translation>
    </message>
    <message>
        <source>%1&apos;s game went out of step at throw %2: the match stopped.</source>
        <translation>Das Spiel von %1 ist bei Wurf %2 aus dem Takt geraten: Das Spiel wurde beendet.</translation>
    </message>
    <message>
        <source>This computer&apos;s game went out of step with %1&apos;s at throw %2 (%3): the match stopped.</source>
        <translation>Das Spiel dieses Computers ist bei Wurf %2 aus dem Takt mit dem von %1 geraten (%3): Das Spiel wurde beendet.</translation>
    </message>
    <message>
        <source> Its records could not be saved.</source>
        <translation> Seine Aufzeichnungen ließen sich nicht speichern.</translation>
    </message>
    <message>
        <source> Both games&apos; records are saved as replays in %1.</source>
        <translation> Die Aufzeichnungen beider Spiele sind als Replays in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>This computer does not have %1&apos;s character, %2: the match cannot be played here.</source>
        <translation>Diesem Computer fehlt die Figur von %1, %2: Das Spiel kann hier nicht gespielt werden.</translation>
    </message>
    <message>
        <source>the state after it differs</source>
        <translation>der Zustand danach weicht ab</translation>
    </message>
    <message>
        <source>it came while another throw was under way</source>
        <translation>er kam, während ein anderer Wurf lief</translation>
    </message>
</context>
<context>
    <name>online::NetworkGame</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>replay</name>
    <message>
        <source>The file is too large to be a Brontix 2 replay (%1 MB; a replay is at most %2 MB).</source>
        <translation>Die Datei ist zu groß für ein Replay von Brontix 2 (%1 MB; ein Replay hat höchstens %2 MB).</translation>
    </message>
    <message>
        <source>The replay is damaged at line %1: %2.</source>
        <translation>Das Replay ist in Zeile %1 beschädigt: %2.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1, before its first throw.</source>
        <translation>Die Replay-Datei bricht in Zeile %1 ab, vor ihrem ersten Wurf.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1; the match is kept up to throw %2.</source>
        <translation>Die Replay-Datei bricht in Zeile %1 ab; das Spiel ist bis Wurf %2 erhalten.</translation>
    </message>
    <message>
        <source>The replay file could not be read to its end.</source>
        <translation>Die Replay-Datei ließ sich nicht bis zum Ende lesen.</translation>
    </message>
    <message>
        <source>the line is longer than any replay line (%1 MB)</source>
        <translation>die Zeile ist länger als jede Replay-Zeile (%1 MB)</translation>
    </message>
    <message>
        <source>The replay file is cut off inside its first line.</source>
        <translation>Die Replay-Datei bricht in ihrer ersten Zeile ab.</translation>
    </message>
    <message>
        <source>This file is not a Brontix 2 replay.</source>
        <translation>Diese Datei ist kein Replay von Brontix 2.</translation>
    </message>
    <message>
        <source>The replay file is empty.</source>
        <translation>Die Replay-Datei ist leer.</translation>
    </message>
    <message>
        <source>There is no replay file at %1.</source>
        <translation>Unter %1 gibt es keine Replay-Datei.</translation>
    </message>
    <message>
        <source>%1 is not a replay file.</source>
        <translation>%1 ist keine Replay-Datei.</translation>
    </message>
    <message>
        <source>The replay file %1 could not be opened (%2).</source>
        <translation>Die Replay-Datei %1 ließ sich nicht öffnen (%2).</translation>
    </message>
    <message>
        <source>The replay is damaged at its end: its result does not read.</source>
        <translation>Das Replay ist am Ende beschädigt: Sein Ergebnis ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The replay is damaged at its end.</source>
        <translation>Das Replay ist am Ende beschädigt.</translation>
    </message>
    <message>
        <source>This is not a replay file.</source>
        <translation>Das ist keine Replay-Datei.</translation>
    </message>
    <message>
        <source>The file is too large to be a Brontix 2 replay.</source>
        <translation>Die Datei ist zu groß für ein Replay von Brontix 2.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Die Datei ließ sich nicht öffnen (%1).</translation>
    </message>
    <message>
        <source>The replay is damaged at line 1: %1.</source>
        <translation>Das Replay ist in Zeile 1 beschädigt: %1.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>die Angabe „%1“ fehlt</translation>
    </message>
    <message>
        <source>the %1 must be a whole number</source>
        <translation>die Angabe „%1“ muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>the %1 must be %2 to %3, not %4</source>
        <translation>die Angabe „%1“ muss zwischen %2 und %3 liegen, nicht bei %4</translation>
    </message>
    <message>
        <source>the %1 must be a number</source>
        <translation>die Angabe „%1“ muss eine Zahl sein</translation>
    </message>
    <message>
        <source>the %1 must be true or false</source>
        <translation>die Angabe „%1“ muss wahr oder falsch sein</translation>
    </message>
    <message>
        <source>the %1 must be text</source>
        <translation>die Angabe „%1“ muss ein Text sein</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>die Angabe „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the %1 must be %2 hex digits</source>
        <translation>die Angabe „%1“ muss aus %2 Hexadezimalziffern bestehen</translation>
    </message>
    <message>
        <source>the %1 must be a list</source>
        <translation>die Angabe „%1“ muss eine Liste sein</translation>
    </message>
    <message>
        <source>the %1 must hold %2 entries, not %3</source>
        <translation>die Angabe „%1“ muss %2 Einträge haben, nicht %3</translation>
    </message>
    <message>
        <source>the %1 must hold %2 to %3 entries, not %4</source>
        <translation>die Angabe „%1“ muss %2 bis %3 Einträge haben, nicht %4</translation>
    </message>
    <message>
        <source>a player&apos;s entry is not an object</source>
        <translation>der Eintrag eines Spielers ist kein Objekt</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>Name des Spielers</translation>
    </message>
    <message>
        <source>player&apos;s character</source>
        <translation>Figur des Spielers</translation>
    </message>
    <message>
        <source>player&apos;s computer level</source>
        <translation>Computerstufe des Spielers</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>ein Spieler hat keinen Namen</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be a character&apos;s name</source>
        <translation>„%1“ kann nicht der Name einer Figur sein</translation>
    </message>
    <message>
        <source>the line is not a JSON object</source>
        <translation>die Zeile ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>it comes after the match&apos;s result</source>
        <translation>sie steht nach dem Ergebnis des Spiels</translation>
    </message>
    <message>
        <source>a second header</source>
        <translation>ein zweiter Kopf</translation>
    </message>
    <message>
        <source>the line is of a kind no replay holds</source>
        <translation>die Zeile ist von einer Art, die kein Replay enthält</translation>
    </message>
    <message>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2; this version (%1) cannot read it.</source>
        <translation>Dieses Replay stammt von einer neueren Version von Brontix 2; diese Version (%1) kann es nicht lesen.</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2 (%1); this version (%2) cannot read it.</source>
        <translation>Dieses Replay stammt von einer neueren Version von Brontix 2 (%1); diese Version (%2) kann es nicht lesen.</translation>
    </message>
    <message>
        <source>simulation version</source>
        <translation>Version der Simulation</translation>
    </message>
    <message>
        <source>This replay needs version %1 of the Brontix 2 simulation, and this version of the game plays version %2, so it cannot show that match.</source>
        <translation>Dieses Replay braucht Version %1 der Simulation von Brontix 2, und diese Version des Spiels spielt Version %2, daher kann sie dieses Spiel nicht zeigen.</translation>
    </message>
    <message>
        <source>game version</source>
        <translation>Version des Spiels</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>starting wind</source>
        <translation>Wind zu Beginn</translation>
    </message>
    <message>
        <source>the match settings are missing</source>
        <translation>die Einstellungen des Spiels fehlen</translation>
    </message>
    <message>
        <source>list of players</source>
        <translation>Liste der Spieler</translation>
    </message>
    <message>
        <source>the steps before the first throw come after a throw</source>
        <translation>die Schritte vor dem ersten Wurf stehen nach einem Wurf</translation>
    </message>
    <message>
        <source>a second line of steps before the first throw</source>
        <translation>eine zweite Zeile mit Schritten vor dem ersten Wurf</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>the steps before the first throw: %1</source>
        <translation>die Schritte vor dem ersten Wurf: %1</translation>
    </message>
    <message>
        <source>a throw after one that never ended</source>
        <translation>ein Wurf nach einem, der nie geendet hat</translation>
    </message>
    <message>
        <source>the match holds more throws than a replay keeps (at most %1)</source>
        <translation>das Spiel hat mehr Würfe, als ein Replay aufnimmt (höchstens %1)</translation>
    </message>
    <message>
        <source>throw&apos;s number</source>
        <translation>Nummer des Wurfs</translation>
    </message>
    <message>
        <source>throw %1 comes where throw %2 should</source>
        <translation>Wurf %1 steht, wo Wurf %2 stehen sollte</translation>
    </message>
    <message>
        <source>thrower</source>
        <translation>Werfer</translation>
    </message>
    <message>
        <source>projectile type</source>
        <translation>Art des Geschosses</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>the angle &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>der Winkel „%1“ hat nicht 1 bis 3 Ziffern</translation>
    </message>
    <message>
        <source>the velocity &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>die Geschwindigkeit „%1“ hat nicht 1 bis 3 Ziffern</translation>
    </message>
    <message>
        <source>throw&apos;s end</source>
        <translation>Ende des Wurfs</translation>
    </message>
    <message>
        <source>state fingerprint</source>
        <translation>Fingerabdruck des Zustands</translation>
    </message>
    <message>
        <source>throw %1: %2</source>
        <translation>Wurf %1: %2</translation>
    </message>
    <message>
        <source>more steps where no throw has ended</source>
        <translation>weitere Schritte, wo kein Wurf geendet hat</translation>
    </message>
    <message>
        <source>a second line of more steps after throw %1</source>
        <translation>eine zweite Zeile mit weiteren Schritten nach Wurf %1</translation>
    </message>
    <message>
        <source>throw that ended the round</source>
        <translation>Wurf, der die Runde beendet hat</translation>
    </message>
    <message>
        <source>a round that ended with throw %1 comes after throw %2</source>
        <translation>eine Runde, die mit Wurf %1 endete, steht nach Wurf %2</translation>
    </message>
    <message>
        <source>a second round that ended with throw %1</source>
        <translation>eine zweite Runde, die mit Wurf %1 endete</translation>
    </message>
    <message>
        <source>match&apos;s end</source>
        <translation>Ende des Spiels</translation>
    </message>
    <message>
        <source>rounds won</source>
        <translation>gewonnene Runden</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>frags</source>
        <translation>Frags</translation>
    </message>
    <message>
        <source>the match is complete although no side won %1 rounds</source>
        <translation>das Spiel gilt als beendet, obwohl keine Seite %1 Runden gewonnen hat</translation>
    </message>
    <message>
        <source>the result counts %1 rounds where the replay ends %2</source>
        <translation>das Ergebnis zählt %1 Runden, das Replay beendet aber %2</translation>
    </message>
    <message>
        <source>the match is complete although its last throw never ended</source>
        <translation>das Spiel gilt als beendet, obwohl sein letzter Wurf nie geendet hat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step Brontix 2 records</source>
        <translation>„%1“ ist kein Schritt, den Brontix 2 aufzeichnet</translation>
    </message>
    <message>
        <source>it holds more steps than a throw can take (at most %1)</source>
        <translation>er hat mehr Schritte, als ein Wurf haben kann (höchstens %1)</translation>
    </message>
    <message>
        <source>the match holds more steps than a replay keeps (at most %1)</source>
        <translation>das Spiel hat mehr Schritte, als ein Replay aufnimmt (höchstens %1)</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>time of day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>frag limit</source>
        <translation>Frag-Limit</translation>
    </message>
    <message>
        <source>wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>building height</source>
        <translation>Gebäudehöhe</translation>
    </message>
    <message>
        <source>wind gusts setting</source>
        <translation>Einstellung der Böen</translation>
    </message>
    <message>
        <source>music setting</source>
        <translation>Einstellung der Musik</translation>
    </message>
    <message>
        <source>gravity</source>
        <translation>Schwerkraft</translation>
    </message>
</context>
<context>
    <name>screens::ChatBox</name>
    <message>
        <source>Say something to the others</source>
        <translation>Sag den anderen etwas</translation>
    </message>
</context>
</TS>
