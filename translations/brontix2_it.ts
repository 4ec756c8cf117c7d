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
    <name>frmDropout</name>
    <message>
        <source>Kept for %1 s</source>
        <translation>Tenuto per %1 s</translation>
    </message>
    <message>
        <source>Dropped Out</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>%1&apos;s computer has dropped out.</source>
        <translation>Il computer di %1 si è disconnesso.</translation>
    </message>
    <message>
        <source>Let the Computer Play</source>
        <translation>Fai giocare la CPU</translation>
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
        <translation>Chiave</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Elenca</translation>
    </message>
    <message>
        <source>List this game for everyone in the group, so that they can join it without the code</source>
        <translation>Mostra questa partita a tutto il gruppo, così possono unirsi senza il codice</translation>
    </message>
    <message>
        <source>Connecting to the broker at %1</source>
        <translation>Connessione al broker %1</translation>
    </message>
    <message>
        <source>Read this code out to the players who join:</source>
        <translation>Leggi questo codice a chi si unisce:</translation>
    </message>
    <message>
        <source>Host a network game</source>
        <translation>Ospita una partita in rete</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Ospita</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Inserisci il nome host del broker</translation>
    </message>
    <message>
        <source>Everyone is here: Start begins the match</source>
        <translation>Ci sono tutti: Inizia avvia la partita</translation>
    </message>
    <message>
        <source>Waiting for the players to join</source>
        <translation>In attesa dei giocatori</translation>
    </message>
</context>
<context>
    <name>frmJoin</name>
    <message>
        <source>Group key</source>
        <translation>Chiave gruppo</translation>
    </message>
    <message>
        <source>Cannot hear the games on the local network. Type the host&apos;s address and the code instead</source>
        <translation>Non si sentono le partite della rete locale. Inserisci invece l’indirizzo dell’host e il codice</translation>
    </message>
    <message>
        <source>Cannot list the group&apos;s games: %1</source>
        <translation>Impossibile elencare le partite del gruppo: %1</translation>
    </message>
    <message>
        <source>Games on the local network and the broker</source>
        <translation>Partite in rete locale e sul broker</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, and its port after a colon if it has one, such as 192.168.1.20:47018</source>
        <translation>Inserisci l’indirizzo dell’host, e la porta dopo i due punti se ne ha una, come 192.168.1.20:47018</translation>
    </message>
    <message>
        <source>  (started)</source>
        <translation>  (iniziata)</translation>
    </message>
    <message>
        <source>Join a network game</source>
        <translation>Unisciti a una partita in rete</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Partite in rete locale</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Codice invito</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Nessun personaggio</translation>
    </message>
    <message>
        <source>That is not an invite code. A code has eight letters and digits, such as K7M2-QX9P.</source>
        <translation>Questo non è un codice invito. Un codice ha otto lettere e cifre, come K7M2-QX9P.</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Inserisci un nome giocatore</translation>
    </message>
    <message>
        <source>Enter the host&apos;s address, or choose a game from the list</source>
        <translation>Inserisci l’indirizzo dell’host o scegli una partita dall’elenco</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Inserisci il nome host del broker</translation>
    </message>
    <message>
        <source>Joining the game</source>
        <translation>Ingresso nella partita</translation>
    </message>
    <message>
        <source>Waiting for the host to start</source>
        <translation>In attesa che l’host inizi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unisciti</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Watch the game without a seat</source>
        <translation>Guarda la partita senza un posto</translation>
    </message>
    <message>
        <source>Asking the host to let us watch</source>
        <translation>Chiediamo all’host di lasciarci guardare</translation>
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
    <message numerus="yes">
        <source>%n throws</source>
        <translation>
            <numerusform>%n lancio</numerusform>
            <numerusform>%n lanci</numerusform>
        </translation>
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
    <message>
        <source>Test completed in %1 ms, adjusted timers to %2</source>
        <translation>Test finito in %1 ms, timer a %2</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>That is not a group key. A group key has sixteen letters and digits, such as K7M2-QX9P-AB3D-EF4G: your group&apos;s keeper gives it</source>
        <translation>Questa non è una chiave di gruppo. Una chiave di gruppo ha sedici lettere e cifre, come K7M2-QX9P-AB3D-EF4G: la dà il gestore del tuo gruppo</translation>
    </message>
    <message>
        <source>That is not a broker&apos;s address. Type its host name or IP address, and its port after a colon when it is not 8883, such as broker.example.org:8883.</source>
        <translation>Questo non è l’indirizzo di un broker. Inserisci il suo nome host o indirizzo IP, e la porta dopo i due punti se non è 8883, come broker.example.org:8883.</translation>
    </message>
    <message>
        <source>Enter the group key your group&apos;s keeper gave, such as K7M2-QX9P-AB3D-EF4G.</source>
        <translation>Inserisci la chiave di gruppo data dal gestore del tuo gruppo, come K7M2-QX9P-AB3D-EF4G.</translation>
    </message>
    <message>
        <source>That is no invite code: eight letters and digits, such as K7M2-QX9P</source>
        <translation>Questo non è un codice invito: otto lettere e cifre, come K7M2-QX9P</translation>
    </message>
    <message>
        <source>Internet (broker)</source>
        <translation>Internet (broker)</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Rete locale</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a seat&apos;s state</comment>
        <translation>libero</translation>
    </message>
    <message>
        <source>here</source>
        <comment>a seat&apos;s state</comment>
        <translation>qui</translation>
    </message>
    <message>
        <source>joined</source>
        <comment>a seat&apos;s state</comment>
        <translation>entrato</translation>
    </message>
    <message>
        <source>dropped</source>
        <comment>a seat&apos;s state</comment>
        <translation>disconnesso</translation>
    </message>
    <message>
        <source>Network play is not available on this computer: %1</source>
        <translation>Il gioco in rete non è disponibile su questo computer: %1</translation>
    </message>
</context>
<context>
    <name>model::Battle</name>
    <message>
        <source>throw %1</source>
        <translation>lancio %1</translation>
    </message>
    <message>
        <source>a step that could not have happened there</source>
        <translation>un passo che lì non poteva avvenire</translation>
    </message>
    <message>
        <source>it ends in another state than it did when it was recorded</source>
        <translation>finisce in uno stato diverso da quando fu registrato</translation>
    </message>
    <message>
        <source>steps were left after its flight ended</source>
        <translation>restavano passi dopo la fine del volo</translation>
    </message>
    <message>
        <source>a step waits for a pause that never came</source>
        <translation>un passo attende una pausa mai arrivata</translation>
    </message>
    <message>
        <source>its steps ran out before its flight ended</source>
        <translation>i suoi passi sono finiti prima della fine del volo</translation>
    </message>
    <message>
        <source>the throw could not be made at that turn</source>
        <translation>il lancio non si poteva fare in quel turno</translation>
    </message>
    <message>
        <source>the start of the match</source>
        <translation>inizio della partita</translation>
    </message>
    <message>
        <source>The recorded match departs from this game at %1: %2.</source>
        <translation>La registrazione si discosta da questo gioco (%1): %2.</translation>
    </message>
</context>
<context>
    <name>net::LanClient</name>
    <message>
        <source>nobody hosts a game there. Check the address and port, and that the host&apos;s game is open</source>
        <translation>nessuno ospita una partita lì. Controlla indirizzo e porta, e che il gioco dell’host sia aperto</translation>
    </message>
    <message>
        <source>no computer has that name. Check the address</source>
        <translation>nessun computer ha quel nome. Controlla l’indirizzo</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>l’host ha chiuso la connessione</translation>
    </message>
    <message>
        <source>the network did not carry it. Check this computer&apos;s network connection</source>
        <translation>la rete non l’ha trasmessa. Controlla la connessione di rete di questo computer</translation>
    </message>
    <message>
        <source>the connection failed. Check the network and try again</source>
        <translation>la connessione non è riuscita. Controlla la rete e riprova</translation>
    </message>
    <message>
        <source>no answer within %1 s. Check the address, and that both computers are on one network</source>
        <translation>nessuna risposta entro %1 s. Controlla l’indirizzo, e che i due computer siano sulla stessa rete</translation>
    </message>
    <message>
        <source>Lost the connection to the host at %1: %2</source>
        <translation>Persa la connessione con l’host %1: %2</translation>
    </message>
    <message>
        <source>Could not reach the host at %1: %2</source>
        <translation>Impossibile raggiungere l’host %1: %2</translation>
    </message>
</context>
<context>
    <name>net::LanHost</name>
    <message>
        <source>Cannot host a game on port %1: another program uses it. Close that program and host again</source>
        <translation>Impossibile ospitare sulla porta %1: un altro programma la usa. Chiudi quel programma e ospita di nuovo</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: this computer does not allow it. Check its network settings</source>
        <translation>Impossibile ospitare sulla porta %1: questo computer non lo consente. Controlla le sue impostazioni di rete</translation>
    </message>
    <message>
        <source>it made way for a newer connection</source>
        <translation>ha lasciato il posto a una connessione più nuova</translation>
    </message>
    <message>
        <source>it closed the connection</source>
        <translation>ha chiuso la connessione</translation>
    </message>
    <message>
        <source>its connection broke</source>
        <translation>la sua connessione si è interrotta</translation>
    </message>
    <message>
        <source>it stopped reading</source>
        <translation>ha smesso di leggere</translation>
    </message>
</context>
<context>
    <name>net::MatchSession</name>
    <message>
        <source>That code is not this game&apos;s. Ask the host for the code</source>
        <translation>Questo codice non è di questa partita. Chiedi il codice all’host</translation>
    </message>
    <message>
        <source>The host did not answer within %1 s. Check the address and that the host&apos;s game is open</source>
        <translation>L’host non ha risposto entro %1 s. Controlla l’indirizzo e che il gioco dell’host sia aperto</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the joiner version %2. Both computers need the same release of Brontix 2</source>
        <translation>Questa partita usa la versione di rete %1 e chi si unisce la %2. Entrambi i computer devono avere la stessa versione di Brontix 2</translation>
    </message>
    <message>
        <source>Seat %1 is not waiting for that player. Rejoin under the name you played with</source>
        <translation>Il posto %1 non aspetta quel giocatore. Rientra con il nome con cui giocavi</translation>
    </message>
    <message>
        <source>The match has started. Join the host&apos;s next match</source>
        <translation>La partita è iniziata. Unisciti alla prossima partita dell’host</translation>
    </message>
    <message>
        <source>The match is full. Join the host&apos;s next match</source>
        <translation>La partita è al completo. Unisciti alla prossima partita dell’host</translation>
    </message>
    <message>
        <source>The host turned us away: %1</source>
        <translation>L’host ci ha respinti: %1</translation>
    </message>
    <message>
        <source>The game of seat %1 departed from the match at throw %2</source>
        <translation>Il gioco del posto %1 si è discostato dalla partita al lancio %2</translation>
    </message>
    <message>
        <source>The host gave us another seat than ours</source>
        <translation>L’host ci ha dato un posto diverso dal nostro</translation>
    </message>
    <message>
        <source>The host&apos;s welcome lists no host</source>
        <translation>Il benvenuto dell’host non indica alcun host</translation>
    </message>
    <message>
        <source>The host gave our seat to another connection</source>
        <translation>L’host ha dato il nostro posto a un’altra connessione</translation>
    </message>
    <message>
        <source>The host left the match: the broker lost its connection</source>
        <translation>L’host ha lasciato la partita: il broker ha perso la sua connessione</translation>
    </message>
    <message>
        <source>the broker lost its connection</source>
        <translation>il broker ha perso la sua connessione</translation>
    </message>
    <message>
        <source>The host lost our connection</source>
        <translation>L’host ha perso la nostra connessione</translation>
    </message>
    <message>
        <source>Our game departed from the match at throw %1</source>
        <translation>Il nostro gioco si è discostato dalla partita al lancio %1</translation>
    </message>
    <message>
        <source>The host left the match</source>
        <translation>L’host ha lasciato la partita</translation>
    </message>
    <message>
        <source>We left the match</source>
        <translation>Abbiamo lasciato la partita</translation>
    </message>
    <message>
        <source>The host stopped answering</source>
        <translation>L’host non risponde più</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Posto %1</translation>
    </message>
    <message>
        <source>The host&apos;s computer plays the first player</source>
        <translation>Il computer dell’host gioca il primo giocatore</translation>
    </message>
    <message>
        <source>The rejoiner holds more throws than the match has made</source>
        <translation>Chi rientra ha più lanci di quanti ne abbia fatti la partita</translation>
    </message>
    <message>
        <source>%1 was lost: %2</source>
        <translation>%1 è perso: %2</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 ha lasciato la partita</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 è uscito</translation>
    </message>
    <message>
        <source>no word from it for %1 s</source>
        <translation>nessun segnale da %1 s</translation>
    </message>
    <message>
        <source>its connection closed (%1)</source>
        <translation>la sua connessione si è chiusa (%1)</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the spectator version %2. Both computers need the same release of Brontix 2</source>
        <translation>Questa partita usa la versione di rete %1 e lo spettatore la %2. Entrambi i computer devono avere la stessa versione di Brontix 2</translation>
    </message>
    <message>
        <source>The match has as many spectators as it takes (%1)</source>
        <translation>La partita ha già tutti gli spettatori che accetta (%1)</translation>
    </message>
    <message>
        <source>Too many spectators are arriving at once. Try again in a moment</source>
        <translation>Arrivano troppi spettatori insieme. Riprova tra un momento</translation>
    </message>
</context>
<context>
    <name>net::MqttCarrier</name>
    <message>
        <source>The broker does not let this game be followed. Ask the group&apos;s keeper to set it up with the game&apos;s own configuration</source>
        <translation>Il broker non permette di seguire questa partita. Chiedi al gestore del gruppo di configurarlo con la configurazione del gioco</translation>
    </message>
    <message>
        <source>The game could not set up its connection to the broker</source>
        <translation>Il gioco non è riuscito a preparare la connessione al broker</translation>
    </message>
    <message>
        <source>Cannot read the broker&apos;s certificate file %1. Check the file that BRONTIX2_BROKER_CA names</source>
        <translation>Impossibile leggere il file di certificato del broker %1. Controlla il file indicato da BRONTIX2_BROKER_CA</translation>
    </message>
    <message>
        <source>The broker at %1 is not one this game trusts: its certificate could not be checked. Check the address, and name the broker&apos;s CA certificate in BRONTIX2_BROKER_CA if your group&apos;s keeper made one</source>
        <translation>Questo gioco non si fida del broker %1: non è stato possibile verificarne il certificato. Controlla l’indirizzo, e indica il certificato CA del broker in BRONTIX2_BROKER_CA se il gestore del tuo gruppo ne ha creato uno</translation>
    </message>
    <message>
        <source>Cannot reach the broker at %1. Check the address and port, your network connection, and that the broker is running</source>
        <translation>Impossibile raggiungere il broker %1. Controlla indirizzo e porta, la tua connessione di rete, e che il broker sia in funzione</translation>
    </message>
    <message>
        <source>Cannot find the broker %1. Check its address</source>
        <translation>Impossibile trovare il broker %1. Controlla il suo indirizzo</translation>
    </message>
    <message>
        <source>The broker at %1 turned the group key away. Check the key your group&apos;s keeper gave</source>
        <translation>Il broker %1 ha respinto la chiave di gruppo. Controlla la chiave data dal gestore del tuo gruppo</translation>
    </message>
    <message>
        <source>The broker at %1 turned the game away. Ask your group&apos;s keeper whether it takes players now</source>
        <translation>Il broker %1 ha respinto il gioco. Chiedi al gestore del tuo gruppo se ora accetta giocatori</translation>
    </message>
    <message>
        <source>Lost the connection to the broker at %1. Check your network connection, and that the broker is still running</source>
        <translation>Persa la connessione con il broker %1. Controlla la tua connessione di rete, e che il broker sia ancora in funzione</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>la connessione è stata persa</translation>
    </message>
</context>
<context>
    <name>online::MatchLink</name>
    <message>
        <source>The match stopped: %1</source>
        <translation>La partita si è fermata: %1</translation>
    </message>
    <message>
        <source>%1&apos;s game went out of step at throw %2: the match stopped.</source>
        <translation>Il gioco di %1 è andato fuori passo al lancio %2: la partita si è fermata.</translation>
    </message>
    <message>
        <source>This computer&apos;s game went out of step with %1&apos;s at throw %2 (%3): the match stopped.</source>
        <translation>Il gioco di questo computer è andato fuori passo rispetto a quello di %1 al lancio %2 (%3): la partita si è fermata.</translation>
    </message>
    <message>
        <source> Its records could not be saved.</source>
        <translation> Non è stato possibile salvarne le registrazioni.</translation>
    </message>
    <message>
        <source> Both games&apos; records are saved as replays in %1.</source>
        <translation> Le registrazioni di entrambi i giochi sono salvate come replay in %1.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>This computer does not have %1&apos;s character, %2: the match cannot be played here.</source>
        <translation>Questo computer non ha il personaggio di %1, %2: la partita non si può giocare qui.</translation>
    </message>
    <message>
        <source>the state after it differs</source>
        <translation>lo stato successivo è diverso</translation>
    </message>
    <message>
        <source>it came while another throw was under way</source>
        <translation>è arrivato mentre era in corso un altro lancio</translation>
    </message>
</context>
<context>
    <name>online::NetworkGame</name>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
</context>
<context>
    <name>replay</name>
    <message>
        <source>The file is too large to be a Brontix 2 replay (%1 MB; a replay is at most %2 MB).</source>
        <translation>Il file è troppo grande per essere un replay di Brontix 2 (%1 MB; un replay è al massimo %2 MB).</translation>
    </message>
    <message>
        <source>The replay is damaged at line %1: %2.</source>
        <translation>Il replay è danneggiato alla riga %1: %2.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1, before its first throw.</source>
        <translation>Il file del replay si interrompe alla riga %1, prima del primo lancio.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1; the match is kept up to throw %2.</source>
        <translation>Il file del replay si interrompe alla riga %1; la partita è conservata fino al lancio %2.</translation>
    </message>
    <message>
        <source>The replay file could not be read to its end.</source>
        <translation>Non è stato possibile leggere il file del replay fino alla fine.</translation>
    </message>
    <message>
        <source>the line is longer than any replay line (%1 MB)</source>
        <translation>la riga è più lunga di qualsiasi riga di replay (%1 MB)</translation>
    </message>
    <message>
        <source>The replay file is cut off inside its first line.</source>
        <translation>Il file del replay si interrompe nella prima riga.</translation>
    </message>
    <message>
        <source>This file is not a Brontix 2 replay.</source>
        <translation>Questo file non è un replay di Brontix 2.</translation>
    </message>
    <message>
        <source>The replay file is empty.</source>
        <translation>Il file del replay è vuoto.</translation>
    </message>
    <message>
        <source>There is no replay file at %1.</source>
        <translation>Non c’è un file di replay in %1.</translation>
    </message>
    <message>
        <source>%1 is not a replay file.</source>
        <translation>%1 non è un file di replay.</translation>
    </message>
    <message>
        <source>The replay file %1 could not be opened (%2).</source>
        <translation>Non è stato possibile aprire il file del replay %1 (%2).</translation>
    </message>
    <message>
        <source>The replay is damaged at its end: its result does not read.</source>
        <translation>Il replay è danneggiato alla fine: il suo risultato non si legge.</translation>
    </message>
    <message>
        <source>The replay is damaged at its end.</source>
        <translation>Il replay è danneggiato alla fine.</translation>
    </message>
    <message>
        <source>This is not a replay file.</source>
        <translation>Questo non è un file di replay.</translation>
    </message>
    <message>
        <source>The file is too large to be a Brontix 2 replay.</source>
        <translation>Il file è troppo grande per essere un replay di Brontix 2.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Non è stato possibile aprire il file (%1).</translation>
    </message>
    <message>
        <source>The replay is damaged at line 1: %1.</source>
        <translation>Il replay è danneggiato alla riga 1: %1.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>manca il campo «%1»</translation>
    </message>
    <message>
        <source>the %1 must be a whole number</source>
        <translation>il campo «%1» deve essere un numero intero</translation>
    </message>
    <message>
        <source>the %1 must be %2 to %3, not %4</source>
        <translation>il campo «%1» deve andare da %2 a %3, non %4</translation>
    </message>
    <message>
        <source>the %1 must be a number</source>
        <translation>il campo «%1» deve essere un numero</translation>
    </message>
    <message>
        <source>the %1 must be true or false</source>
        <translation>il campo «%1» deve essere vero o falso</translation>
    </message>
    <message>
        <source>the %1 must be text</source>
        <translation>il campo «%1» deve essere un testo</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>il campo «%1» supera %2 caratteri</translation>
    </message>
    <message>
        <source>the %1 must be %2 hex digits</source>
        <translation>il campo «%1» deve avere %2 cifre esadecimali</translation>
    </message>
    <message>
        <source>the %1 must be a list</source>
        <translation>il campo «%1» deve essere un elenco</translation>
    </message>
    <message>
        <source>the %1 must hold %2 entries, not %3</source>
        <translation>il campo «%1» deve avere %2 voci, non %3</translation>
    </message>
    <message>
        <source>the %1 must hold %2 to %3 entries, not %4</source>
        <translation>il campo «%1» deve avere da %2 a %3 voci, non %4</translation>
    </message>
    <message>
        <source>a player&apos;s entry is not an object</source>
        <translation>la voce di un giocatore non è un oggetto</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>nome del giocatore</translation>
    </message>
    <message>
        <source>player&apos;s character</source>
        <translation>personaggio del giocatore</translation>
    </message>
    <message>
        <source>player&apos;s computer level</source>
        <translation>livello del computer del giocatore</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>un giocatore non ha nome</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be a character&apos;s name</source>
        <translation>«%1» non può essere il nome di un personaggio</translation>
    </message>
    <message>
        <source>the line is not a JSON object</source>
        <translation>la riga non è un oggetto JSON</translation>
    </message>
    <message>
        <source>it comes after the match&apos;s result</source>
        <translation>viene dopo il risultato della partita</translation>
    </message>
    <message>
        <source>a second header</source>
        <translation>una seconda intestazione</translation>
    </message>
    <message>
        <source>the line is of a kind no replay holds</source>
        <translation>la riga è di un tipo che nessun replay contiene</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formato</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2; this version (%1) cannot read it.</source>
        <translation>Questo replay è stato fatto da una versione più recente di Brontix 2; questa versione (%1) non può leggerlo.</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2 (%1); this version (%2) cannot read it.</source>
        <translation>Questo replay è stato fatto da una versione più recente di Brontix 2 (%1); questa versione (%2) non può leggerlo.</translation>
    </message>
    <message>
        <source>simulation version</source>
        <translation>versione della simulazione</translation>
    </message>
    <message>
        <source>This replay needs version %1 of the Brontix 2 simulation, and this version of the game plays version %2, so it cannot show that match.</source>
        <translation>Questo replay richiede la versione %1 della simulazione di Brontix 2, e questa versione del gioco usa la versione %2, quindi non può mostrare quella partita.</translation>
    </message>
    <message>
        <source>game version</source>
        <translation>versione del gioco</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>seme</translation>
    </message>
    <message>
        <source>starting wind</source>
        <translation>vento iniziale</translation>
    </message>
    <message>
        <source>the match settings are missing</source>
        <translation>mancano le impostazioni della partita</translation>
    </message>
    <message>
        <source>list of players</source>
        <translation>elenco dei giocatori</translation>
    </message>
    <message>
        <source>the steps before the first throw come after a throw</source>
        <translation>i passi prima del primo lancio vengono dopo un lancio</translation>
    </message>
    <message>
        <source>a second line of steps before the first throw</source>
        <translation>una seconda riga di passi prima del primo lancio</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>passi</translation>
    </message>
    <message>
        <source>the steps before the first throw: %1</source>
        <translation>i passi prima del primo lancio: %1</translation>
    </message>
    <message>
        <source>a throw after one that never ended</source>
        <translation>un lancio dopo uno che non è mai finito</translation>
    </message>
    <message>
        <source>the match holds more throws than a replay keeps (at most %1)</source>
        <translation>la partita ha più lanci di quanti un replay ne conservi (al massimo %1)</translation>
    </message>
    <message>
        <source>throw&apos;s number</source>
        <translation>numero del lancio</translation>
    </message>
    <message>
        <source>throw %1 comes where throw %2 should</source>
        <translation>il lancio %1 viene dove dovrebbe esserci il lancio %2</translation>
    </message>
    <message>
        <source>thrower</source>
        <translation>lanciatore</translation>
    </message>
    <message>
        <source>projectile type</source>
        <translation>tipo di proiettile</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>angolo</translation>
    </message>
    <message>
        <source>velocity</source>
        <translation>velocità</translation>
    </message>
    <message>
        <source>the angle &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>l’angolo «%1» non ha da 1 a 3 cifre</translation>
    </message>
    <message>
        <source>the velocity &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>la velocità «%1» non ha da 1 a 3 cifre</translation>
    </message>
    <message>
        <source>throw&apos;s end</source>
        <translation>fine del lancio</translation>
    </message>
    <message>
        <source>state fingerprint</source>
        <translation>impronta dello stato</translation>
    </message>
    <message>
        <source>throw %1: %2</source>
        <translation>lancio %1: %2</translation>
    </message>
    <message>
        <source>more steps where no throw has ended</source>
        <translation>altri passi quando nessun lancio è finito</translation>
    </message>
    <message>
        <source>a second line of more steps after throw %1</source>
        <translation>una seconda riga di altri passi dopo il lancio %1</translation>
    </message>
    <message>
        <source>throw that ended the round</source>
        <translation>lancio che ha chiuso il round</translation>
    </message>
    <message>
        <source>a round that ended with throw %1 comes after throw %2</source>
        <translation>un round chiuso dal lancio %1 viene dopo il lancio %2</translation>
    </message>
    <message>
        <source>a second round that ended with throw %1</source>
        <translation>un secondo round chiuso dal lancio %1</translation>
    </message>
    <message>
        <source>match&apos;s end</source>
        <translation>fine della partita</translation>
    </message>
    <message>
        <source>rounds won</source>
        <translation>round vinti</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>frags</source>
        <translation>frag</translation>
    </message>
    <message>
        <source>the match is complete although no side won %1 rounds</source>
        <translation>la partita risulta completa anche se nessuna parte ha vinto %1 round</translation>
    </message>
    <message>
        <source>the result counts %1 rounds where the replay ends %2</source>
        <translation>il risultato conta %1 round dove il replay ne chiude %2</translation>
    </message>
    <message>
        <source>the match is complete although its last throw never ended</source>
        <translation>la partita risulta completa anche se il suo ultimo lancio non è mai finito</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step Brontix 2 records</source>
        <translation>«%1» non è un passo che Brontix 2 registra</translation>
    </message>
    <message>
        <source>it holds more steps than a throw can take (at most %1)</source>
        <translation>ha più passi di quanti un lancio ne possa fare (al massimo %1)</translation>
    </message>
    <message>
        <source>the match holds more steps than a replay keeps (at most %1)</source>
        <translation>la partita ha più passi di quanti un replay ne conservi (al massimo %1)</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>tipo di partita</translation>
    </message>
    <message>
        <source>time of day</source>
        <translation>ora del giorno</translation>
    </message>
    <message>
        <source>frag limit</source>
        <translation>limite di frag</translation>
    </message>
    <message>
        <source>wind</source>
        <translation>vento</translation>
    </message>
    <message>
        <source>building height</source>
        <translation>altezza degli edifici</translation>
    </message>
    <message>
        <source>wind gusts setting</source>
        <translation>impostazione delle raffiche</translation>
    </message>
    <message>
        <source>music setting</source>
        <translation>impostazione della musica</translation>
    </message>
    <message>
        <source>gravity</source>
        <translation>gravità</translation>
    </message>
</context>
<context>
    <name>screens::ChatBox</name>
    <message>
        <source>Say something to the others</source>
        <translation>Di’ qualcosa agli altri</translation>
    </message>
</context>
</TS>
