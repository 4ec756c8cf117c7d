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
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Sincronizzazione</translation>
    </message>
</context>
</TS>
