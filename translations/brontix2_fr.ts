<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>frmBrontix</name>
    <message>
        <source>Angle of the throw, in degrees</source>
        <translation>Angle du lancer, en degrés</translation>
    </message>
    <message>
        <source>Speed of the throw</source>
        <translation>Vitesse du lancer</translation>
    </message>
    <message>
        <source>Which way the wind blows</source>
        <translation>Sens du vent</translation>
    </message>
    <message>
        <source>Strength of the wind</source>
        <translation>Force du vent</translation>
    </message>
    <message>
        <source>Rounds a side must win to take the match</source>
        <translation>Manches qu&apos;un camp doit gagner pour remporter la partie</translation>
    </message>
    <message>
        <source>The round being played</source>
        <translation>La manche en cours</translation>
    </message>
    <message>
        <source>Rounds won by the left side and by the right side</source>
        <translation>Manches gagnées par le camp de gauche et par celui de droite</translation>
    </message>
    <message>
        <source>Throw with this angle and velocity</source>
        <translation>Lancer avec cet angle et cette vitesse</translation>
    </message>
    <message>
        <source>Brontix</source>
        <translation>Brontix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Frags</source>
        <translation>Frags</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source> Frag Limit</source>
        <translation> Limite</translation>
    </message>
    <message>
        <source> Round</source>
        <translation> Tour</translation>
    </message>
    <message>
        <source> Score:</source>
        <translation> Score</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>The recording ends here.</source>
        <translation>L&apos;enregistrement s&apos;arrête ici.</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <translation>Rediffusion en pause</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <translation>Rediffusion %1x</translation>
    </message>
    <message>
        <source>%1 - %2 - throw %3 of %4, round %5</source>
        <translation>%1 - %2 - lancer %3 sur %4, manche %5</translation>
    </message>
    <message>
        <source>%1 - %2 pts</source>
        <translation>%1 - %2 pts</translation>
    </message>
    <message>
        <source>%1 pps</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Gunner</source>
        <translation>Artilleur</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Habitué</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Vétéran</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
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
        <translation>Générique de Brontix</translation>
    </message>
    <message>
        <source>Credits Completed</source>
        <translation>Générique terminé</translation>
    </message>
</context>
<context>
    <name>frmEndgame</name>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Partie en pause</translation>
    </message>
    <message>
        <source>Replay Paused</source>
        <translation>Rediffusion en pause</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Thanks for Playing</source>
        <translation>Merci d&apos;avoir joué</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Générique</translation>
    </message>
    <message>
        <source>Replay Ended</source>
        <translation>Rediffusion terminée</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Revoir</translation>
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
        <translation>Synchronisation des minuteries...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Off edge???</source>
        <translation>Hors du bord ???</translation>
    </message>
    <message>
        <source>Collision???</source>
        <translation>Collision ???</translation>
    </message>
    <message>
        <source>Rendering Sky...</source>
        <translation>Dessin du ciel...</translation>
    </message>
    <message>
        <source>Rendering Buildings...</source>
        <translation>Dessin des immeubles...</translation>
    </message>
    <message>
        <source>Rendering Player %1...</source>
        <translation>Dessin du joueur %1...</translation>
    </message>
    <message>
        <source>Creating Wind...</source>
        <translation>Création du vent...</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Computer: Rookie</source>
        <translation>Ordinateur : Bleu</translation>
    </message>
    <message>
        <source>Computer: Gunner</source>
        <translation>Ordinateur : Artilleur</translation>
    </message>
    <message>
        <source>Computer: Regular</source>
        <translation>Ordinateur : Habitué</translation>
    </message>
    <message>
        <source>Computer: Veteran</source>
        <translation>Ordinateur : Vétéran</translation>
    </message>
    <message>
        <source>Computer: Ace</source>
        <translation>Ordinateur : As</translation>
    </message>
    <message>
        <source>Another computer</source>
        <translation>Autre ordinateur</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Aucun personnage</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Entrez un nom de joueur</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Ordinateur %1</translation>
    </message>
</context>
<context>
    <name>frmReplays</name>
    <message>
        <source>Replays</source>
        <translation>Rediffusions</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Voir le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1, frag limit %2</source>
        <translation>%1, %2 frags</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 contre 2</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 contre 1</translation>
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
        <translation>%1 contre %2</translation>
    </message>
    <message>
        <source> &amp; </source>
        <translation> &amp; </translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Non terminée</translation>
    </message>
    <message>
        <source>Left at %1 - %2</source>
        <translation>Quittée à %1 - %2</translation>
    </message>
    <message>
        <source>%1 won %2 - %3</source>
        <translation>%1 gagne %2 - %3</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 lancer</translation>
    </message>
    <message>
        <source>%1 throws</source>
        <translation>%1 lancers</translation>
    </message>
    <message>
        <source>%1, %2 min</source>
        <translation>%1, %2 min</translation>
    </message>
    <message>
        <source>Enter plays, F2 renames, Delete deletes, Escape closes.</source>
        <translation>Entrée lit, F2 renomme, Suppr supprime, Échap ferme.</translation>
    </message>
    <message>
        <source>No replays yet. Every match played is recorded here.</source>
        <translation>Aucune rediffusion pour l&apos;instant. Chaque partie jouée est enregistrée ici.</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Illisible : %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>Type the new name and press Enter; Escape keeps the old one.</source>
        <translation>Tapez le nouveau nom puis Entrée ; Échap garde l&apos;ancien.</translation>
    </message>
    <message>
        <source>No replay is chosen.</source>
        <translation>Aucune rediffusion choisie.</translation>
    </message>
    <message>
        <source>A replay needs a name.</source>
        <translation>Une rediffusion a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Un nom ne peut pas commencer par un point : le fichier serait caché.</translation>
    </message>
    <message>
        <source>A name cannot hold a slash, a backslash or a control character.</source>
        <translation>Un nom ne peut contenir ni barre oblique, ni barre oblique inverse, ni caractère de contrôle.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Le nom est trop long.</translation>
    </message>
    <message>
        <source>There is already a file named %1.</source>
        <translation>Un fichier nommé %1 existe déjà.</translation>
    </message>
    <message>
        <source>The replay could not be renamed (%1).</source>
        <translation>La rediffusion n&apos;a pas pu être renommée (%1).</translation>
    </message>
    <message>
        <source>Delete the replay %1? It cannot be brought back.</source>
        <translation>Supprimer la rediffusion %1 ? Elle ne pourra pas être récupérée.</translation>
    </message>
    <message>
        <source>Delete Replay</source>
        <translation>Supprimer la rediffusion</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>%1 could not be deleted (%2).</source>
        <translation>%1 n&apos;a pas pu être supprimé (%2).</translation>
    </message>
    <message>
        <source>No file manager could be opened on %1.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu s&apos;ouvrir sur %1.</translation>
    </message>
</context>
<context>
    <name>frmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Gravity Level (0.5 - 20)</source>
        <translation>Gravité (0.5 - 20)</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Type de partie</translation>
    </message>
    <message>
        <source>Time of Day</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Frag Limit</source>
        <translation>Limite de frags</translation>
    </message>
    <message>
        <source>Wind Extremity</source>
        <translation>Force du vent</translation>
    </message>
    <message>
        <source>Building Height</source>
        <translation>Immeubles</translation>
    </message>
    <message>
        <source>  Wind Gusts</source>
        <translation>  Rafales</translation>
    </message>
    <message>
        <source>  Music</source>
        <translation>  Son</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 contre 1</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 contre 2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Brontix 2 - The Return</source>
        <translation>Brontix 2 - Le Retour</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Revoir</translation>
    </message>
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Synchronisation</translation>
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
