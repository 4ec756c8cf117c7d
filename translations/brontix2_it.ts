<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>frmBrontix</name>
    <message>
        <source>Angle of the throw, in degrees</source>
        <translation>Angolo del lancio, in gradi</translation>
    </message>
    <message>
        <source>Speed of the throw</source>
        <translation>Velocità del lancio</translation>
    </message>
    <message>
        <source>Which way the wind blows</source>
        <translation>Direzione del vento</translation>
    </message>
    <message>
        <source>Strength of the wind</source>
        <translation>Forza del vento</translation>
    </message>
    <message>
        <source>Rounds a side must win to take the match</source>
        <translation>Round che una squadra deve vincere per aggiudicarsi la partita</translation>
    </message>
    <message>
        <source>The round being played</source>
        <translation>Il round in corso</translation>
    </message>
    <message>
        <source>Rounds won by the left side and by the right side</source>
        <translation>Round vinti dalla squadra di sinistra e da quella di destra</translation>
    </message>
    <message>
        <source>Throw with this angle and velocity</source>
        <translation>Lancia con questo angolo e questa velocità</translation>
    </message>
    <message>
        <source>Brontix</source>
        <translation>Brontix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Esito:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Frags</source>
        <translation>Frag</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source> Frag Limit</source>
        <translation> Limite</translation>
    </message>
    <message>
        <source> Round</source>
        <translation> Round</translation>
    </message>
    <message>
        <source> Score:</source>
        <translation> Vinti:</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ang.</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Lancia</translation>
    </message>
    <message>
        <source>The recording ends here.</source>
        <translation>La registrazione finisce qui.</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <translation>Replay in pausa</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <translation>Replay %1x</translation>
    </message>
    <message>
        <source>%1 - %2 - throw %3 of %4, round %5</source>
        <translation>%1 - %2 - lancio %3 di %4, round %5</translation>
    </message>
    <message>
        <source>%1 - %2 pts</source>
        <translation>%1 - %2 pt</translation>
    </message>
    <message>
        <source>%1 pps</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation>Recluta</translation>
    </message>
    <message>
        <source>Gunner</source>
        <translation>Artigliere</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regolare</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Veterano</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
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
        <translation>Crediti di Brontix</translation>
    </message>
    <message>
        <source>Credits Completed</source>
        <translation>Fine dei crediti</translation>
    </message>
</context>
<context>
    <name>frmEndgame</name>
    <message>
        <source>Game Over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Partita in pausa</translation>
    </message>
    <message>
        <source>Replay Paused</source>
        <translation>Replay in pausa</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Abbandona</translation>
    </message>
    <message>
        <source>Thanks for Playing</source>
        <translation>Grazie di aver giocato</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rigioca</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Crediti</translation>
    </message>
    <message>
        <source>Replay Ended</source>
        <translation>Replay finito</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Rivedi</translation>
    </message>
</context>
<context>
    <name>frmHost</name>
    <message>
        <source>Group key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List this game for everyone in the group, so that they can join it without the code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to the broker at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmJoin</name>
    <message>
        <source>Group key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot hear the games on the local network. Type the host&apos;s address and the code instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot list the group&apos;s games: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games on the local network and the broker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the host&apos;s address, and its port after a colon if it has one, such as 192.168.1.20:47018</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLoading</name>
    <message>
        <source>Synchronizing Timers...</source>
        <translation>Sincronizzazione dei timer...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Off edge???</source>
        <translation>Fuori dal bordo???</translation>
    </message>
    <message>
        <source>Collision???</source>
        <translation>Collisione???</translation>
    </message>
    <message>
        <source>Rendering Sky...</source>
        <translation>Disegno del cielo...</translation>
    </message>
    <message>
        <source>Rendering Buildings...</source>
        <translation>Disegno degli edifici...</translation>
    </message>
    <message>
        <source>Rendering Player %1...</source>
        <translation>Disegno del giocatore %1...</translation>
    </message>
    <message>
        <source>Creating Wind...</source>
        <translation>Creazione del vento...</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>Computer: Rookie</source>
        <translation>CPU: Recluta</translation>
    </message>
    <message>
        <source>Computer: Gunner</source>
        <translation>CPU: Artigliere</translation>
    </message>
    <message>
        <source>Computer: Regular</source>
        <translation>CPU: Regolare</translation>
    </message>
    <message>
        <source>Computer: Veteran</source>
        <translation>CPU: Veterano</translation>
    </message>
    <message>
        <source>Computer: Ace</source>
        <translation>CPU: Asso</translation>
    </message>
    <message>
        <source>Another computer</source>
        <translation>Altro computer</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Nessun personaggio</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Inserisci il nome del giocatore</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>CPU %1</translation>
    </message>
</context>
<context>
    <name>frmReplays</name>
    <message>
        <source>Replays</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1, frag limit %2</source>
        <translation>%1, %2 frag</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 contro 2</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 contro 1</translation>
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
        <translation>%1 contro %2</translation>
    </message>
    <message>
        <source> &amp; </source>
        <translation> &amp; </translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>Non riproducibile</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Non finita</translation>
    </message>
    <message>
        <source>Left at %1 - %2</source>
        <translation>Lasciata sul %1 - %2</translation>
    </message>
    <message>
        <source>%1 won %2 - %3</source>
        <translation>%1 ha vinto %2 - %3</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 lancio</translation>
    </message>
    <message>
        <source>%1 throws</source>
        <translation>%1 lanci</translation>
    </message>
    <message>
        <source>%1, %2 min</source>
        <translation>%1, %2 min</translation>
    </message>
    <message>
        <source>Enter plays, F2 renames, Delete deletes, Escape closes.</source>
        <translation>Invio riproduce, F2 rinomina, Canc elimina, Esc chiude.</translation>
    </message>
    <message>
        <source>No replays yet. Every match played is recorded here.</source>
        <translation>Ancora nessun replay. Ogni partita giocata viene registrata qui.</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Non riproducibile: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Type the new name and press Enter; Escape keeps the old one.</source>
        <translation>Scrivi il nuovo nome e premi Invio; Esc mantiene quello vecchio.</translation>
    </message>
    <message>
        <source>No replay is chosen.</source>
        <translation>Nessun replay scelto.</translation>
    </message>
    <message>
        <source>A replay needs a name.</source>
        <translation>Un replay ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Un nome non può iniziare con un punto: il file sarebbe nascosto.</translation>
    </message>
    <message>
        <source>A name cannot hold a slash, a backslash or a control character.</source>
        <translation>Un nome non può contenere una barra, una barra rovesciata o un carattere di controllo.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Il nome è troppo lungo.</translation>
    </message>
    <message>
        <source>There is already a file named %1.</source>
        <translation>Esiste già un file chiamato %1.</translation>
    </message>
    <message>
        <source>The replay could not be renamed (%1).</source>
        <translation>Il replay non è stato rinominato (%1).</translation>
    </message>
    <message>
        <source>Delete the replay %1? It cannot be brought back.</source>
        <translation>Eliminare il replay %1? Non si potrà recuperare.</translation>
    </message>
    <message>
        <source>Delete Replay</source>
        <translation>Elimina replay</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>%1 could not be deleted (%2).</source>
        <translation>Impossibile eliminare %1 (%2).</translation>
    </message>
    <message>
        <source>No file manager could be opened on %1.</source>
        <translation>Non è stato possibile aprire un file manager su %1.</translation>
    </message>
</context>
<context>
    <name>frmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Gravity Level (0.5 - 20)</source>
        <translation>Gravità (0.5 - 20)</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Time of Day</source>
        <translation>Ora del giorno</translation>
    </message>
    <message>
        <source>Frag Limit</source>
        <translation>Limite frag</translation>
    </message>
    <message>
        <source>Wind Extremity</source>
        <translation>Vento massimo</translation>
    </message>
    <message>
        <source>Building Height</source>
        <translation>Altezza edifici</translation>
    </message>
    <message>
        <source>  Wind Gusts</source>
        <translation>  Raffiche</translation>
    </message>
    <message>
        <source>  Music</source>
        <translation> Musica</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 contro 1</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 contro 2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Notte</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Brontix 2 - The Return</source>
        <translation>Brontix 2 - Il Ritorno</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unisciti</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Replay</translation>
    </message>
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Sincronizzazione</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>That is not a group key. A group key has sixteen letters and digits, such as K7M2-QX9P-AB3D-EF4G: your group&apos;s keeper gives it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not a broker&apos;s address. Type its host name or IP address, and its port after a colon when it is not 8883, such as broker.example.org:8883.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the group key your group&apos;s keeper gave, such as K7M2-QX9P-AB3D-EF4G.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::LanClient</name>
    <message>
        <source>nobody hosts a game there. Check the address and port, and that the host&apos;s game is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no computer has that name. Check the address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the network did not carry it. Check this computer&apos;s network connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection failed. Check the network and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer within %1 s. Check the address, and that both computers are on one network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost the connection to the host at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not reach the host at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::LanHost</name>
    <message>
        <source>Cannot host a game on port %1: another program uses it. Close that program and host again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: this computer does not allow it. Check its network settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::MatchSession</name>
    <message>
        <source>That code is not this game&apos;s. Ask the host for the code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host did not answer within %1 s. Check the address and that the host&apos;s game is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the joiner version %2. Both computers need the same release of Brontix 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat %1 is not waiting for that player. Rejoin under the name you played with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The match has started. Join the host&apos;s next match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The match is full. Join the host&apos;s next match</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::MqttCarrier</name>
    <message>
        <source>The broker does not let this game be followed. Ask the group&apos;s keeper to set it up with the game&apos;s own configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not set up its connection to the broker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the broker&apos;s certificate file %1. Check the file that BRONTIX2_BROKER_CA names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The broker at %1 is not one this game trusts: its certificate could not be checked. Check the address, and name the broker&apos;s CA certificate in BRONTIX2_BROKER_CA if your group&apos;s keeper made one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach the broker at %1. Check the address and port, your network connection, and that the broker is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the broker %1. Check its address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The broker at %1 turned the group key away. Check the key your group&apos;s keeper gave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The broker at %1 turned the game away. Ask your group&apos;s keeper whether it takes players now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost the connection to the broker at %1. Check your network connection, and that the broker is still running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
