<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>frmBrontix</name>
    <message>
        <source>Angle of the throw, in degrees</source>
        <translation>Werphoek in graden</translation>
    </message>
    <message>
        <source>Speed of the throw</source>
        <translation>Werpsnelheid</translation>
    </message>
    <message>
        <source>Which way the wind blows</source>
        <translation>Richting van de wind</translation>
    </message>
    <message>
        <source>Strength of the wind</source>
        <translation>Windkracht</translation>
    </message>
    <message>
        <source>Rounds a side must win to take the match</source>
        <translation>Rondes die een kant moet winnen om de wedstrijd te winnen</translation>
    </message>
    <message>
        <source>The round being played</source>
        <translation>De ronde die gespeeld wordt</translation>
    </message>
    <message>
        <source>Rounds won by the left side and by the right side</source>
        <translation>Rondes gewonnen door de linker- en door de rechterkant</translation>
    </message>
    <message>
        <source>Throw with this angle and velocity</source>
        <translation>Werp met deze hoek en snelheid</translation>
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
        <translation>-</translation>
    </message>
    <message>
        <source>Frags</source>
        <translation>Frags</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source> Frag Limit</source>
        <translation> Fraglimiet</translation>
    </message>
    <message>
        <source> Round</source>
        <translation> Ronde</translation>
    </message>
    <message>
        <source> Score:</source>
        <translation> Stand</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Gooien</translation>
    </message>
    <message>
        <source>The recording ends here.</source>
        <translation>De opname eindigt hier.</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <translation>Replay gepauzeerd</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <translation>Replay %1x</translation>
    </message>
    <message>
        <source>%1 - %2 - throw %3 of %4, round %5</source>
        <translation>%1 - %2 - worp %3 van %4, ronde %5</translation>
    </message>
    <message>
        <source>%1 - %2 pts</source>
        <translation>%1 - %2 ptn</translation>
    </message>
    <message>
        <source>%1 pps</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation>Groentje</translation>
    </message>
    <message>
        <source>Gunner</source>
        <translation>Kanonnier</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Geoefend</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Veteraan</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Aas</translation>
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
        <translation>Brontix-aftiteling</translation>
    </message>
    <message>
        <source>Credits Completed</source>
        <translation>Einde aftiteling</translation>
    </message>
</context>
<context>
    <name>frmDropout</name>
    <message>
        <source>Kept for %1 s</source>
        <translation>Vrijgehouden: %1 s</translation>
    </message>
    <message>
        <source>Dropped Out</source>
        <translation>Weggevallen</translation>
    </message>
    <message>
        <source>%1&apos;s computer has dropped out.</source>
        <translation>De computer van %1 is weggevallen.</translation>
    </message>
    <message>
        <source>Let the Computer Play</source>
        <translation>Laat de computer spelen</translation>
    </message>
</context>
<context>
    <name>frmEndgame</name>
    <message>
        <source>Game Over</source>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Spel gepauzeerd</translation>
    </message>
    <message>
        <source>Replay Paused</source>
        <translation>Replay gepauzeerd</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Thanks for Playing</source>
        <translation>Dank voor het spel</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Nog een keer</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Aftiteling</translation>
    </message>
    <message>
        <source>Replay Ended</source>
        <translation>Replay afgelopen</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Nog eens</translation>
    </message>
</context>
<context>
    <name>frmHost</name>
    <message>
        <source>Group key</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>List this game for everyone in the group, so that they can join it without the code</source>
        <translation>Toon dit spel aan iedereen in de groep, zodat zij zonder de code kunnen meedoen</translation>
    </message>
    <message>
        <source>Connecting to the broker at %1</source>
        <translation>Verbinden met de broker %1</translation>
    </message>
    <message>
        <source>Read this code out to the players who join:</source>
        <translation>Lees deze code voor aan wie meedoet:</translation>
    </message>
    <message>
        <source>Host a network game</source>
        <translation>Netwerkspel hosten</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hosten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Voer de hostnaam van de broker in</translation>
    </message>
    <message>
        <source>Everyone is here: Start begins the match</source>
        <translation>Iedereen is er: Start begint de wedstrijd</translation>
    </message>
    <message>
        <source>Waiting for the players to join</source>
        <translation>Wachten op de spelers</translation>
    </message>
</context>
<context>
    <name>frmJoin</name>
    <message>
        <source>Group key</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>Cannot hear the games on the local network. Type the host&apos;s address and the code instead</source>
        <translation>De spellen op het lokale netwerk zijn niet te horen. Typ in plaats daarvan het adres van de host en de code</translation>
    </message>
    <message>
        <source>Cannot list the group&apos;s games: %1</source>
        <translation>Kan de spellen van de groep niet tonen: %1</translation>
    </message>
    <message>
        <source>Games on the local network and the broker</source>
        <translation>Spellen op het lokale netwerk en de broker</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, and its port after a colon if it has one, such as 192.168.1.20:47018</source>
        <translation>Typ het adres van de host, en de poort na een dubbele punt als die er is, zoals 192.168.1.20:47018</translation>
    </message>
    <message>
        <source>  (started)</source>
        <translation>  (begonnen)</translation>
    </message>
    <message>
        <source>Join a network game</source>
        <translation>Meedoen aan netwerkspel</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Spellen op het lokale netwerk</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Geen personages</translation>
    </message>
    <message>
        <source>That is not an invite code. A code has eight letters and digits, such as K7M2-QX9P.</source>
        <translation>Dat is geen uitnodigingscode. Een code heeft acht letters en cijfers, zoals K7M2-QX9P.</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Voer een spelersnaam in</translation>
    </message>
    <message>
        <source>Enter the host&apos;s address, or choose a game from the list</source>
        <translation>Voer het adres van de host in of kies een spel uit de lijst</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Voer de hostnaam van de broker in</translation>
    </message>
    <message>
        <source>Joining the game</source>
        <translation>Meedoen aan het spel</translation>
    </message>
    <message>
        <source>Waiting for the host to start</source>
        <translation>Wachten tot de host begint</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Meedoen</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Kijken</translation>
    </message>
    <message>
        <source>Watch the game without a seat</source>
        <translation>Het spel bekijken zonder plaats</translation>
    </message>
    <message>
        <source>Asking the host to let us watch</source>
        <translation>De host wordt gevraagd of we mogen kijken</translation>
    </message>
</context>
<context>
    <name>frmLoading</name>
    <message>
        <source>Synchronizing Timers...</source>
        <translation>Timers synchroniseren...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Off edge???</source>
        <translation>Over de rand???</translation>
    </message>
    <message>
        <source>Collision???</source>
        <translation>Botsing???</translation>
    </message>
    <message>
        <source>Rendering Sky...</source>
        <translation>Lucht tekenen...</translation>
    </message>
    <message>
        <source>Rendering Buildings...</source>
        <translation>Gebouwen tekenen...</translation>
    </message>
    <message>
        <source>Rendering Player %1...</source>
        <translation>Speler %1 tekenen...</translation>
    </message>
    <message>
        <source>Creating Wind...</source>
        <translation>Wind maken...</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>Computer: Rookie</source>
        <translation>Computer: Groentje</translation>
    </message>
    <message>
        <source>Computer: Gunner</source>
        <translation>Computer: Kanonnier</translation>
    </message>
    <message>
        <source>Computer: Regular</source>
        <translation>Computer: Geoefend</translation>
    </message>
    <message>
        <source>Computer: Veteran</source>
        <translation>Computer: Veteraan</translation>
    </message>
    <message>
        <source>Computer: Ace</source>
        <translation>Computer: Aas</translation>
    </message>
    <message>
        <source>Another computer</source>
        <translation>Andere computer</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Mens</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Geen personages</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Voer een spelersnaam in</translation>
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
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Toon map</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1, frag limit %2</source>
        <translation>%1, %2 frags</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 tegen 2</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 tegen 1</translation>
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
        <translation>%1 tegen %2</translation>
    </message>
    <message>
        <source> &amp; </source>
        <translation> &amp; </translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>Niet af te spelen</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Niet afgemaakt</translation>
    </message>
    <message>
        <source>Left at %1 - %2</source>
        <translation>Verlaten bij %1 - %2</translation>
    </message>
    <message>
        <source>%1 won %2 - %3</source>
        <translation>%1 won %2 - %3</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 worp</translation>
    </message>
    <message>
        <source>%1, %2 min</source>
        <translation>%1, %2 min</translation>
    </message>
    <message>
        <source>Enter plays, F2 renames, Delete deletes, Escape closes.</source>
        <translation>Enter speelt af, F2 hernoemt, Delete verwijdert, Esc sluit.</translation>
    </message>
    <message>
        <source>No replays yet. Every match played is recorded here.</source>
        <translation>Nog geen replays. Elke gespeelde wedstrijd wordt hier opgenomen.</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Niet af te spelen: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Bestand: %1</translation>
    </message>
    <message>
        <source>Type the new name and press Enter; Escape keeps the old one.</source>
        <translation>Typ de nieuwe naam en druk op Enter; Esc houdt de oude.</translation>
    </message>
    <message>
        <source>No replay is chosen.</source>
        <translation>Geen replay gekozen.</translation>
    </message>
    <message>
        <source>A replay needs a name.</source>
        <translation>Een replay heeft een naam nodig.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Een naam kan niet met een punt beginnen: het bestand zou verborgen zijn.</translation>
    </message>
    <message>
        <source>A name cannot hold a slash, a backslash or a control character.</source>
        <translation>Een naam kan geen slash, backslash of stuurteken bevatten.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>De naam is te lang.</translation>
    </message>
    <message>
        <source>There is already a file named %1.</source>
        <translation>Er is al een bestand met de naam %1.</translation>
    </message>
    <message>
        <source>The replay could not be renamed (%1).</source>
        <translation>De replay kon niet worden hernoemd (%1).</translation>
    </message>
    <message>
        <source>Delete the replay %1? It cannot be brought back.</source>
        <translation>De replay %1 verwijderen? Hij is niet terug te halen.</translation>
    </message>
    <message>
        <source>Delete Replay</source>
        <translation>Replay verwijderen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>%1 could not be deleted (%2).</source>
        <translation>%1 kon niet worden verwijderd (%2).</translation>
    </message>
    <message>
        <source>No file manager could be opened on %1.</source>
        <translation>Er kon geen bestandsbeheerder worden geopend op %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n throws</source>
        <translation>
            <numerusform>%n worp</numerusform>
            <numerusform>%n worpen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Gravity Level (0.5 - 20)</source>
        <translation>Gravitatie (0.5 - 20)</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Speltype</translation>
    </message>
    <message>
        <source>Time of Day</source>
        <translation>Tijdstip</translation>
    </message>
    <message>
        <source>Frag Limit</source>
        <translation>Fraglimiet</translation>
    </message>
    <message>
        <source>Wind Extremity</source>
        <translation>Windkracht</translation>
    </message>
    <message>
        <source>Building Height</source>
        <translation>Gebouwhoogte</translation>
    </message>
    <message>
        <source>  Wind Gusts</source>
        <translation>  Windstoten</translation>
    </message>
    <message>
        <source>  Music</source>
        <translation> Muziek</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 tegen 1</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 tegen 2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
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
        <translation>Brontix 2 - De Terugkeer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Meedoen</translation>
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
        <translation>Synchronisatietests</translation>
    </message>
    <message>
        <source>Test completed in %1 ms, adjusted timers to %2</source>
        <translation>Test klaar in %1 ms, timers op %2</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>That is not a group key. A group key has sixteen letters and digits, such as K7M2-QX9P-AB3D-EF4G: your group&apos;s keeper gives it</source>
        <translation>Dat is geen groepssleutel. Een groepssleutel heeft zestien letters en cijfers, zoals K7M2-QX9P-AB3D-EF4G: de beheerder van je groep geeft hem</translation>
    </message>
    <message>
        <source>That is not a broker&apos;s address. Type its host name or IP address, and its port after a colon when it is not 8883, such as broker.example.org:8883.</source>
        <translation>Dat is geen adres van een broker. Typ de hostnaam of het IP-adres, en de poort na een dubbele punt als die niet 8883 is, zoals broker.example.org:8883.</translation>
    </message>
    <message>
        <source>Enter the group key your group&apos;s keeper gave, such as K7M2-QX9P-AB3D-EF4G.</source>
        <translation>Voer de groepssleutel in die de beheerder van je groep gaf, zoals K7M2-QX9P-AB3D-EF4G.</translation>
    </message>
    <message>
        <source>That is no invite code: eight letters and digits, such as K7M2-QX9P</source>
        <translation>Dat is geen uitnodigingscode: acht letters en cijfers, zoals K7M2-QX9P</translation>
    </message>
    <message>
        <source>Internet (broker)</source>
        <translation>Internet (broker)</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokaal netwerk</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a seat&apos;s state</comment>
        <translation>vrij</translation>
    </message>
    <message>
        <source>here</source>
        <comment>a seat&apos;s state</comment>
        <translation>hier</translation>
    </message>
    <message>
        <source>joined</source>
        <comment>a seat&apos;s state</comment>
        <translation>meegedaan</translation>
    </message>
    <message>
        <source>dropped</source>
        <comment>a seat&apos;s state</comment>
        <translation>weggevallen</translation>
    </message>
    <message>
        <source>Network play is not available on this computer: %1</source>
        <translation>Netwerkspel is niet beschikbaar op deze computer: %1</translation>
    </message>
</context>
<context>
    <name>model::Battle</name>
    <message>
        <source>throw %1</source>
        <translation>worp %1</translation>
    </message>
    <message>
        <source>a step that could not have happened there</source>
        <translation>een stap die daar niet kon gebeuren</translation>
    </message>
    <message>
        <source>it ends in another state than it did when it was recorded</source>
        <translation>hij eindigt in een andere toestand dan bij de opname</translation>
    </message>
    <message>
        <source>steps were left after its flight ended</source>
        <translation>er bleven stappen over na het einde van de vlucht</translation>
    </message>
    <message>
        <source>a step waits for a pause that never came</source>
        <translation>een stap wacht op een pauze die nooit kwam</translation>
    </message>
    <message>
        <source>its steps ran out before its flight ended</source>
        <translation>de stappen raakten op voor het einde van de vlucht</translation>
    </message>
    <message>
        <source>the throw could not be made at that turn</source>
        <translation>de worp kon in die beurt niet worden gedaan</translation>
    </message>
    <message>
        <source>the start of the match</source>
        <translation>begin van de wedstrijd</translation>
    </message>
    <message>
        <source>The recorded match departs from this game at %1: %2.</source>
        <translation>De opname wijkt af van dit spel (%1): %2.</translation>
    </message>
</context>
<context>
    <name>net::LanClient</name>
    <message>
        <source>nobody hosts a game there. Check the address and port, and that the host&apos;s game is open</source>
        <translation>daar host niemand een spel. Controleer het adres en de poort, en of het spel van de host open is</translation>
    </message>
    <message>
        <source>no computer has that name. Check the address</source>
        <translation>geen computer heeft die naam. Controleer het adres</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>de host heeft de verbinding gesloten</translation>
    </message>
    <message>
        <source>the network did not carry it. Check this computer&apos;s network connection</source>
        <translation>het netwerk heeft het niet overgebracht. Controleer de netwerkverbinding van deze computer</translation>
    </message>
    <message>
        <source>the connection failed. Check the network and try again</source>
        <translation>de verbinding is mislukt. Controleer het netwerk en probeer het opnieuw</translation>
    </message>
    <message>
        <source>no answer within %1 s. Check the address, and that both computers are on one network</source>
        <translation>geen antwoord binnen %1 s. Controleer het adres, en of beide computers op één netwerk zitten</translation>
    </message>
    <message>
        <source>Lost the connection to the host at %1: %2</source>
        <translation>De verbinding met de host %1 is verbroken: %2</translation>
    </message>
    <message>
        <source>Could not reach the host at %1: %2</source>
        <translation>Kan de host %1 niet bereiken: %2</translation>
    </message>
</context>
<context>
    <name>net::LanHost</name>
    <message>
        <source>Cannot host a game on port %1: another program uses it. Close that program and host again</source>
        <translation>Kan geen spel hosten op poort %1: een ander programma gebruikt hem. Sluit dat programma en host opnieuw</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: this computer does not allow it. Check its network settings</source>
        <translation>Kan geen spel hosten op poort %1: deze computer staat het niet toe. Controleer de netwerkinstellingen</translation>
    </message>
    <message>
        <source>it made way for a newer connection</source>
        <translation>hij maakte plaats voor een nieuwere verbinding</translation>
    </message>
    <message>
        <source>it closed the connection</source>
        <translation>hij sloot de verbinding</translation>
    </message>
    <message>
        <source>its connection broke</source>
        <translation>de verbinding brak af</translation>
    </message>
    <message>
        <source>it stopped reading</source>
        <translation>hij las niet meer</translation>
    </message>
</context>
<context>
    <name>net::MatchSession</name>
    <message>
        <source>That code is not this game&apos;s. Ask the host for the code</source>
        <translation>Die code hoort niet bij dit spel. Vraag de host om de code</translation>
    </message>
    <message>
        <source>The host did not answer within %1 s. Check the address and that the host&apos;s game is open</source>
        <translation>De host antwoordde niet binnen %1 s. Controleer het adres en of het spel van de host open is</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the joiner version %2. Both computers need the same release of Brontix 2</source>
        <translation>Deze wedstrijd spreekt netwerkversie %1 en de deelnemer versie %2. Beide computers hebben dezelfde uitgave van Brontix 2 nodig</translation>
    </message>
    <message>
        <source>Seat %1 is not waiting for that player. Rejoin under the name you played with</source>
        <translation>Plaats %1 wacht niet op die speler. Doe opnieuw mee onder de naam waarmee je speelde</translation>
    </message>
    <message>
        <source>The match has started. Join the host&apos;s next match</source>
        <translation>De wedstrijd is begonnen. Doe mee aan de volgende wedstrijd van de host</translation>
    </message>
    <message>
        <source>The match is full. Join the host&apos;s next match</source>
        <translation>De wedstrijd is vol. Doe mee aan de volgende wedstrijd van de host</translation>
    </message>
    <message>
        <source>The host turned us away: %1</source>
        <translation>De host heeft ons geweigerd: %1</translation>
    </message>
    <message>
        <source>The game of seat %1 departed from the match at throw %2</source>
        <translation>Het spel van plaats %1 week af van de wedstrijd bij worp %2</translation>
    </message>
    <message>
        <source>The host gave us another seat than ours</source>
        <translation>De host gaf ons een andere plaats dan de onze</translation>
    </message>
    <message>
        <source>The host&apos;s welcome lists no host</source>
        <translation>Het welkom van de host noemt geen host</translation>
    </message>
    <message>
        <source>The host gave our seat to another connection</source>
        <translation>De host gaf onze plaats aan een andere verbinding</translation>
    </message>
    <message>
        <source>The host left the match: the broker lost its connection</source>
        <translation>De host heeft de wedstrijd verlaten: de broker verloor zijn verbinding</translation>
    </message>
    <message>
        <source>the broker lost its connection</source>
        <translation>de broker verloor zijn verbinding</translation>
    </message>
    <message>
        <source>The host lost our connection</source>
        <translation>De host verloor onze verbinding</translation>
    </message>
    <message>
        <source>Our game departed from the match at throw %1</source>
        <translation>Ons spel week af van de wedstrijd bij worp %1</translation>
    </message>
    <message>
        <source>The host left the match</source>
        <translation>De host heeft de wedstrijd verlaten</translation>
    </message>
    <message>
        <source>We left the match</source>
        <translation>We hebben de wedstrijd verlaten</translation>
    </message>
    <message>
        <source>The host stopped answering</source>
        <translation>De host antwoordt niet meer</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Plaats %1</translation>
    </message>
    <message>
        <source>The host&apos;s computer plays the first player</source>
        <translation>De computer van de host speelt de eerste speler</translation>
    </message>
    <message>
        <source>The rejoiner holds more throws than the match has made</source>
        <translation>De terugkeerder heeft meer worpen dan de wedstrijd gedaan heeft</translation>
    </message>
    <message>
        <source>%1 was lost: %2</source>
        <translation>%1 is weggevallen: %2</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 heeft de wedstrijd verlaten</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 is vertrokken</translation>
    </message>
    <message>
        <source>no word from it for %1 s</source>
        <translation>al %1 s niets van gehoord</translation>
    </message>
    <message>
        <source>its connection closed (%1)</source>
        <translation>de verbinding werd gesloten (%1)</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the spectator version %2. Both computers need the same release of Brontix 2</source>
        <translation>Deze wedstrijd spreekt netwerkversie %1 en de toeschouwer versie %2. Beide computers hebben dezelfde uitgave van Brontix 2 nodig</translation>
    </message>
    <message>
        <source>The match has as many spectators as it takes (%1)</source>
        <translation>De wedstrijd heeft al zoveel toeschouwers als hij toelaat (%1)</translation>
    </message>
    <message>
        <source>Too many spectators are arriving at once. Try again in a moment</source>
        <translation>Er komen te veel toeschouwers tegelijk. Probeer het zo opnieuw</translation>
    </message>
</context>
<context>
    <name>net::MqttCarrier</name>
    <message>
        <source>The broker does not let this game be followed. Ask the group&apos;s keeper to set it up with the game&apos;s own configuration</source>
        <translation>De broker laat dit spel niet volgen. Vraag de beheerder van de groep hem in te stellen met de eigen configuratie van het spel</translation>
    </message>
    <message>
        <source>The game could not set up its connection to the broker</source>
        <translation>Het spel kon zijn verbinding met de broker niet opzetten</translation>
    </message>
    <message>
        <source>Cannot read the broker&apos;s certificate file %1. Check the file that BRONTIX2_BROKER_CA names</source>
        <translation>Kan het certificaatbestand %1 van de broker niet lezen. Controleer het bestand dat BRONTIX2_BROKER_CA noemt</translation>
    </message>
    <message>
        <source>The broker at %1 is not one this game trusts: its certificate could not be checked. Check the address, and name the broker&apos;s CA certificate in BRONTIX2_BROKER_CA if your group&apos;s keeper made one</source>
        <translation>Dit spel vertrouwt de broker %1 niet: zijn certificaat kon niet worden gecontroleerd. Controleer het adres, en noem het CA-certificaat van de broker in BRONTIX2_BROKER_CA als de beheerder van je groep er een maakte</translation>
    </message>
    <message>
        <source>Cannot reach the broker at %1. Check the address and port, your network connection, and that the broker is running</source>
        <translation>Kan de broker %1 niet bereiken. Controleer het adres en de poort, je netwerkverbinding, en of de broker draait</translation>
    </message>
    <message>
        <source>Cannot find the broker %1. Check its address</source>
        <translation>Kan de broker %1 niet vinden. Controleer het adres</translation>
    </message>
    <message>
        <source>The broker at %1 turned the group key away. Check the key your group&apos;s keeper gave</source>
        <translation>De broker %1 weigerde de groepssleutel. Controleer de sleutel die de beheerder van je groep gaf</translation>
    </message>
    <message>
        <source>The broker at %1 turned the game away. Ask your group&apos;s keeper whether it takes players now</source>
        <translation>De broker %1 weigerde het spel. Vraag de beheerder van je groep of hij nu spelers toelaat</translation>
    </message>
    <message>
        <source>Lost the connection to the broker at %1. Check your network connection, and that the broker is still running</source>
        <translation>De verbinding met de broker %1 is verbroken. Controleer je netwerkverbinding, en of de broker nog draait</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>de verbinding is verbroken</translation>
    </message>
</context>
<context>
    <name>online::MatchLink</name>
    <message>
        <source>The match stopped: %1</source>
        <translation>De wedstrijd is gestopt: %1</translation>
    </message>
    <message>
        <source>%1&apos;s game went out of step at throw %2: the match stopped.</source>
        <translation>Het spel van %1 raakte uit de pas bij worp %2: de wedstrijd is gestopt.</translation>
    </message>
    <message>
        <source>This computer&apos;s game went out of step with %1&apos;s at throw %2 (%3): the match stopped.</source>
        <translation>Het spel van deze computer raakte uit de pas met dat van %1 bij worp %2 (%3): de wedstrijd is gestopt.</translation>
    </message>
    <message>
        <source> Its records could not be saved.</source>
        <translation> De opnamen konden niet worden bewaard.</translation>
    </message>
    <message>
        <source> Both games&apos; records are saved as replays in %1.</source>
        <translation> De opnamen van beide spellen zijn als replays bewaard in %1.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>This computer does not have %1&apos;s character, %2: the match cannot be played here.</source>
        <translation>Deze computer heeft het personage van %1 niet, %2: de wedstrijd kan hier niet worden gespeeld.</translation>
    </message>
    <message>
        <source>the state after it differs</source>
        <translation>de toestand erna verschilt</translation>
    </message>
    <message>
        <source>it came while another throw was under way</source>
        <translation>hij kwam terwijl een andere worp bezig was</translation>
    </message>
</context>
<context>
    <name>online::NetworkGame</name>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
</context>
<context>
    <name>replay</name>
    <message>
        <source>The file is too large to be a Brontix 2 replay (%1 MB; a replay is at most %2 MB).</source>
        <translation>Het bestand is te groot voor een replay van Brontix 2 (%1 MB; een replay is hooguit %2 MB).</translation>
    </message>
    <message>
        <source>The replay is damaged at line %1: %2.</source>
        <translation>De replay is beschadigd op regel %1: %2.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1, before its first throw.</source>
        <translation>Het replaybestand houdt op in regel %1, voor de eerste worp.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1; the match is kept up to throw %2.</source>
        <translation>Het replaybestand houdt op in regel %1; de wedstrijd is bewaard tot worp %2.</translation>
    </message>
    <message>
        <source>The replay file could not be read to its end.</source>
        <translation>Het replaybestand kon niet tot het einde worden gelezen.</translation>
    </message>
    <message>
        <source>the line is longer than any replay line (%1 MB)</source>
        <translation>de regel is langer dan elke replayregel (%1 MB)</translation>
    </message>
    <message>
        <source>The replay file is cut off inside its first line.</source>
        <translation>Het replaybestand houdt op in de eerste regel.</translation>
    </message>
    <message>
        <source>This file is not a Brontix 2 replay.</source>
        <translation>Dit bestand is geen replay van Brontix 2.</translation>
    </message>
    <message>
        <source>The replay file is empty.</source>
        <translation>Het replaybestand is leeg.</translation>
    </message>
    <message>
        <source>There is no replay file at %1.</source>
        <translation>Er is geen replaybestand op %1.</translation>
    </message>
    <message>
        <source>%1 is not a replay file.</source>
        <translation>%1 is geen replaybestand.</translation>
    </message>
    <message>
        <source>The replay file %1 could not be opened (%2).</source>
        <translation>Het replaybestand %1 kon niet worden geopend (%2).</translation>
    </message>
    <message>
        <source>The replay is damaged at its end: its result does not read.</source>
        <translation>De replay is beschadigd aan het einde: de uitslag is onleesbaar.</translation>
    </message>
    <message>
        <source>The replay is damaged at its end.</source>
        <translation>De replay is beschadigd aan het einde.</translation>
    </message>
    <message>
        <source>This is not a replay file.</source>
        <translation>Dit is geen replaybestand.</translation>
    </message>
    <message>
        <source>The file is too large to be a Brontix 2 replay.</source>
        <translation>Het bestand is te groot voor een replay van Brontix 2.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Het bestand kon niet worden geopend (%1).</translation>
    </message>
    <message>
        <source>The replay is damaged at line 1: %1.</source>
        <translation>De replay is beschadigd op regel 1: %1.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>het veld ‘%1’ ontbreekt</translation>
    </message>
    <message>
        <source>the %1 must be a whole number</source>
        <translation>het veld ‘%1’ moet een geheel getal zijn</translation>
    </message>
    <message>
        <source>the %1 must be %2 to %3, not %4</source>
        <translation>het veld ‘%1’ moet van %2 tot %3 lopen, niet %4</translation>
    </message>
    <message>
        <source>the %1 must be a number</source>
        <translation>het veld ‘%1’ moet een getal zijn</translation>
    </message>
    <message>
        <source>the %1 must be true or false</source>
        <translation>het veld ‘%1’ moet waar of onwaar zijn</translation>
    </message>
    <message>
        <source>the %1 must be text</source>
        <translation>het veld ‘%1’ moet tekst zijn</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>het veld ‘%1’ is langer dan %2 tekens</translation>
    </message>
    <message>
        <source>the %1 must be %2 hex digits</source>
        <translation>het veld ‘%1’ moet %2 hexadecimale cijfers hebben</translation>
    </message>
    <message>
        <source>the %1 must be a list</source>
        <translation>het veld ‘%1’ moet een lijst zijn</translation>
    </message>
    <message>
        <source>the %1 must hold %2 entries, not %3</source>
        <translation>het veld ‘%1’ moet %2 items hebben, niet %3</translation>
    </message>
    <message>
        <source>the %1 must hold %2 to %3 entries, not %4</source>
        <translation>het veld ‘%1’ moet %2 tot %3 items hebben, niet %4</translation>
    </message>
    <message>
        <source>a player&apos;s entry is not an object</source>
        <translation>het item van een speler is geen object</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>naam van de speler</translation>
    </message>
    <message>
        <source>player&apos;s character</source>
        <translation>personage van de speler</translation>
    </message>
    <message>
        <source>player&apos;s computer level</source>
        <translation>computerniveau van de speler</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>een speler heeft geen naam</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be a character&apos;s name</source>
        <translation>‘%1’ kan niet de naam van een personage zijn</translation>
    </message>
    <message>
        <source>the line is not a JSON object</source>
        <translation>de regel is geen JSON-object</translation>
    </message>
    <message>
        <source>it comes after the match&apos;s result</source>
        <translation>hij komt na de uitslag van de wedstrijd</translation>
    </message>
    <message>
        <source>a second header</source>
        <translation>een tweede kop</translation>
    </message>
    <message>
        <source>the line is of a kind no replay holds</source>
        <translation>de regel is van een soort die geen replay bevat</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formaat</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2; this version (%1) cannot read it.</source>
        <translation>Deze replay is gemaakt door een nieuwere versie van Brontix 2; deze versie (%1) kan hem niet lezen.</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2 (%1); this version (%2) cannot read it.</source>
        <translation>Deze replay is gemaakt door een nieuwere versie van Brontix 2 (%1); deze versie (%2) kan hem niet lezen.</translation>
    </message>
    <message>
        <source>simulation version</source>
        <translation>versie van de simulatie</translation>
    </message>
    <message>
        <source>This replay needs version %1 of the Brontix 2 simulation, and this version of the game plays version %2, so it cannot show that match.</source>
        <translation>Deze replay heeft versie %1 van de simulatie van Brontix 2 nodig, en deze versie van het spel speelt versie %2, dus kan ze die wedstrijd niet tonen.</translation>
    </message>
    <message>
        <source>game version</source>
        <translation>versie van het spel</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>startwaarde</translation>
    </message>
    <message>
        <source>starting wind</source>
        <translation>wind bij het begin</translation>
    </message>
    <message>
        <source>the match settings are missing</source>
        <translation>de instellingen van de wedstrijd ontbreken</translation>
    </message>
    <message>
        <source>list of players</source>
        <translation>lijst van spelers</translation>
    </message>
    <message>
        <source>the steps before the first throw come after a throw</source>
        <translation>de stappen vóór de eerste worp komen na een worp</translation>
    </message>
    <message>
        <source>a second line of steps before the first throw</source>
        <translation>een tweede regel met stappen vóór de eerste worp</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>stappen</translation>
    </message>
    <message>
        <source>the steps before the first throw: %1</source>
        <translation>de stappen vóór de eerste worp: %1</translation>
    </message>
    <message>
        <source>a throw after one that never ended</source>
        <translation>een worp na een worp die nooit eindigde</translation>
    </message>
    <message>
        <source>the match holds more throws than a replay keeps (at most %1)</source>
        <translation>de wedstrijd heeft meer worpen dan een replay bewaart (hoogstens %1)</translation>
    </message>
    <message>
        <source>throw&apos;s number</source>
        <translation>nummer van de worp</translation>
    </message>
    <message>
        <source>throw %1 comes where throw %2 should</source>
        <translation>worp %1 staat waar worp %2 hoort</translation>
    </message>
    <message>
        <source>thrower</source>
        <translation>werper</translation>
    </message>
    <message>
        <source>projectile type</source>
        <translation>soort projectiel</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>hoek</translation>
    </message>
    <message>
        <source>velocity</source>
        <translation>snelheid</translation>
    </message>
    <message>
        <source>the angle &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>de hoek ‘%1’ heeft geen 1 tot 3 cijfers</translation>
    </message>
    <message>
        <source>the velocity &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>de snelheid ‘%1’ heeft geen 1 tot 3 cijfers</translation>
    </message>
    <message>
        <source>throw&apos;s end</source>
        <translation>einde van de worp</translation>
    </message>
    <message>
        <source>state fingerprint</source>
        <translation>vingerafdruk van de toestand</translation>
    </message>
    <message>
        <source>throw %1: %2</source>
        <translation>worp %1: %2</translation>
    </message>
    <message>
        <source>more steps where no throw has ended</source>
        <translation>meer stappen terwijl geen worp is geëindigd</translation>
    </message>
    <message>
        <source>a second line of more steps after throw %1</source>
        <translation>een tweede regel met meer stappen na worp %1</translation>
    </message>
    <message>
        <source>throw that ended the round</source>
        <translation>worp die de ronde besloot</translation>
    </message>
    <message>
        <source>a round that ended with throw %1 comes after throw %2</source>
        <translation>een ronde die eindigde met worp %1 komt na worp %2</translation>
    </message>
    <message>
        <source>a second round that ended with throw %1</source>
        <translation>een tweede ronde die eindigde met worp %1</translation>
    </message>
    <message>
        <source>match&apos;s end</source>
        <translation>einde van de wedstrijd</translation>
    </message>
    <message>
        <source>rounds won</source>
        <translation>gewonnen rondes</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punten</translation>
    </message>
    <message>
        <source>frags</source>
        <translation>frags</translation>
    </message>
    <message>
        <source>the match is complete although no side won %1 rounds</source>
        <translation>de wedstrijd heet compleet, hoewel geen kant %1 rondes won</translation>
    </message>
    <message>
        <source>the result counts %1 rounds where the replay ends %2</source>
        <translation>de uitslag telt %1 rondes waar de replay er %2 afsluit</translation>
    </message>
    <message>
        <source>the match is complete although its last throw never ended</source>
        <translation>de wedstrijd heet compleet, hoewel zijn laatste worp nooit eindigde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step Brontix 2 records</source>
        <translation>‘%1’ is geen stap die Brontix 2 vastlegt</translation>
    </message>
    <message>
        <source>it holds more steps than a throw can take (at most %1)</source>
        <translation>hij heeft meer stappen dan een worp kan zetten (hoogstens %1)</translation>
    </message>
    <message>
        <source>the match holds more steps than a replay keeps (at most %1)</source>
        <translation>de wedstrijd heeft meer stappen dan een replay bewaart (hoogstens %1)</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>speltype</translation>
    </message>
    <message>
        <source>time of day</source>
        <translation>tijd van de dag</translation>
    </message>
    <message>
        <source>frag limit</source>
        <translation>fraglimiet</translation>
    </message>
    <message>
        <source>wind</source>
        <translation>wind</translation>
    </message>
    <message>
        <source>building height</source>
        <translation>hoogte van de gebouwen</translation>
    </message>
    <message>
        <source>wind gusts setting</source>
        <translation>instelling van de windstoten</translation>
    </message>
    <message>
        <source>music setting</source>
        <translation>instelling van de muziek</translation>
    </message>
    <message>
        <source>gravity</source>
        <translation>zwaartekracht</translation>
    </message>
</context>
<context>
    <name>screens::ChatBox</name>
    <message>
        <source>Say something to the others</source>
        <translation>Zeg iets tegen de anderen</translation>
    </message>
</context>
</TS>
