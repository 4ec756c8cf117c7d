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
    <name>frmDropout</name>
    <message>
        <source>Kept for %1 s</source>
        <translation>Gardé encore %1 s</translation>
    </message>
    <message>
        <source>Dropped Out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>%1&apos;s computer has dropped out.</source>
        <translation>L’ordinateur de %1 s’est déconnecté.</translation>
    </message>
    <message>
        <source>Let the Computer Play</source>
        <translation>Faire jouer l’ordinateur</translation>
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
        <translation>Clé groupe</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Lister</translation>
    </message>
    <message>
        <source>List this game for everyone in the group, so that they can join it without the code</source>
        <translation>Montrer cette partie à tout le groupe, pour qu’on puisse la rejoindre sans le code</translation>
    </message>
    <message>
        <source>Connecting to the broker at %1</source>
        <translation>Connexion au broker %1</translation>
    </message>
    <message>
        <source>Read this code out to the players who join:</source>
        <translation>Lisez ce code aux joueurs qui rejoignent :</translation>
    </message>
    <message>
        <source>Host a network game</source>
        <translation>Héberger une partie réseau</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Héberger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Saisissez le nom d’hôte du broker</translation>
    </message>
    <message>
        <source>Everyone is here: Start begins the match</source>
        <translation>Tout le monde est là : Lancer commence le match</translation>
    </message>
    <message>
        <source>Waiting for the players to join</source>
        <translation>En attente des joueurs</translation>
    </message>
</context>
<context>
    <name>frmJoin</name>
    <message>
        <source>Group key</source>
        <translation>Clé du groupe</translation>
    </message>
    <message>
        <source>Cannot hear the games on the local network. Type the host&apos;s address and the code instead</source>
        <translation>Impossible d’entendre les parties du réseau local. Saisissez plutôt l’adresse de l’hôte et le code</translation>
    </message>
    <message>
        <source>Cannot list the group&apos;s games: %1</source>
        <translation>Impossible de lister les parties du groupe : %1</translation>
    </message>
    <message>
        <source>Games on the local network and the broker</source>
        <translation>Parties du réseau local et du broker</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, and its port after a colon if it has one, such as 192.168.1.20:47018</source>
        <translation>Saisissez l’adresse de l’hôte, suivie de son port après deux-points s’il en a un, par exemple 192.168.1.20:47018</translation>
    </message>
    <message>
        <source>  (started)</source>
        <translation>  (commencée)</translation>
    </message>
    <message>
        <source>Join a network game</source>
        <translation>Rejoindre une partie réseau</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Parties du réseau local</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Aucun personnage</translation>
    </message>
    <message>
        <source>That is not an invite code. A code has eight letters and digits, such as K7M2-QX9P.</source>
        <translation>Ce n’est pas un code d’invitation. Un code a huit lettres et chiffres, par exemple K7M2-QX9P.</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Saisissez un nom de joueur</translation>
    </message>
    <message>
        <source>Enter the host&apos;s address, or choose a game from the list</source>
        <translation>Saisissez l’adresse de l’hôte ou choisissez une partie dans la liste</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Saisissez le nom d’hôte du broker</translation>
    </message>
    <message>
        <source>Joining the game</source>
        <translation>Connexion à la partie</translation>
    </message>
    <message>
        <source>Waiting for the host to start</source>
        <translation>En attente du lancement par l’hôte</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Watch the game without a seat</source>
        <translation>Regarder la partie sans prendre de place</translation>
    </message>
    <message>
        <source>Asking the host to let us watch</source>
        <translation>On demande à l’hôte de nous laisser regarder</translation>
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
    <message numerus="yes">
        <source>%n throws</source>
        <translation>
            <numerusform>%n lancer</numerusform>
            <numerusform>%n lancers</numerusform>
        </translation>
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
    <message>
        <source>Test completed in %1 ms, adjusted timers to %2</source>
        <translation>Test fini en %1 ms, minuteries réglées à %2</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>That is not a group key. A group key has sixteen letters and digits, such as K7M2-QX9P-AB3D-EF4G: your group&apos;s keeper gives it</source>
        <translation>Ce n’est pas une clé de groupe. Une clé de groupe a seize lettres et chiffres, par exemple K7M2-QX9P-AB3D-EF4G : le responsable de votre groupe la donne</translation>
    </message>
    <message>
        <source>That is not a broker&apos;s address. Type its host name or IP address, and its port after a colon when it is not 8883, such as broker.example.org:8883.</source>
        <translation>Ce n’est pas une adresse de broker. Saisissez son nom d’hôte ou son adresse IP, et son port après deux-points s’il n’est pas 8883, par exemple broker.example.org:8883.</translation>
    </message>
    <message>
        <source>Enter the group key your group&apos;s keeper gave, such as K7M2-QX9P-AB3D-EF4G.</source>
        <translation>Saisissez la clé de groupe donnée par le responsable de votre groupe, par exemple K7M2-QX9P-AB3D-EF4G.</translation>
    </message>
    <message>
        <source>That is no invite code: eight letters and digits, such as K7M2-QX9P</source>
        <translation>Ce n’est pas un code d’invitation : huit lettres et chiffres, par exemple K7M2-QX9P</translation>
    </message>
    <message>
        <source>Internet (broker)</source>
        <translation>Internet (broker)</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Réseau local</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a seat&apos;s state</comment>
        <translation>libre</translation>
    </message>
    <message>
        <source>here</source>
        <comment>a seat&apos;s state</comment>
        <translation>ici</translation>
    </message>
    <message>
        <source>joined</source>
        <comment>a seat&apos;s state</comment>
        <translation>rejoint</translation>
    </message>
    <message>
        <source>dropped</source>
        <comment>a seat&apos;s state</comment>
        <translation>déconnecté</translation>
    </message>
    <message>
        <source>Network play is not available on this computer: %1</source>
        <translation>Le jeu en réseau n’est pas disponible sur cet ordinateur : %1</translation>
    </message>
</context>
<context>
    <name>model::Battle</name>
    <message>
        <source>throw %1</source>
        <translation>lancer %1</translation>
    </message>
    <message>
        <source>a step that could not have happened there</source>
        <translation>une étape impossible à cet endroit</translation>
    </message>
    <message>
        <source>it ends in another state than it did when it was recorded</source>
        <translation>il finit dans un autre état que lors de l’enregistrement</translation>
    </message>
    <message>
        <source>steps were left after its flight ended</source>
        <translation>des étapes restaient après la fin du vol</translation>
    </message>
    <message>
        <source>a step waits for a pause that never came</source>
        <translation>une étape attend une pause qui n’est jamais venue</translation>
    </message>
    <message>
        <source>its steps ran out before its flight ended</source>
        <translation>ses étapes ont manqué avant la fin du vol</translation>
    </message>
    <message>
        <source>the throw could not be made at that turn</source>
        <translation>le lancer était impossible à ce tour</translation>
    </message>
    <message>
        <source>the start of the match</source>
        <translation>début du match</translation>
    </message>
    <message>
        <source>The recorded match departs from this game at %1: %2.</source>
        <translation>L’enregistrement s’écarte de ce jeu (%1) : %2.</translation>
    </message>
</context>
<context>
    <name>net::LanClient</name>
    <message>
        <source>nobody hosts a game there. Check the address and port, and that the host&apos;s game is open</source>
        <translation>personne n’y héberge de partie. Vérifiez l’adresse et le port, et que le jeu de l’hôte est ouvert</translation>
    </message>
    <message>
        <source>no computer has that name. Check the address</source>
        <translation>aucun ordinateur ne porte ce nom. Vérifiez l’adresse</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>l’hôte a fermé la connexion</translation>
    </message>
    <message>
        <source>the network did not carry it. Check this computer&apos;s network connection</source>
        <translation>le réseau ne l’a pas transmise. Vérifiez la connexion réseau de cet ordinateur</translation>
    </message>
    <message>
        <source>the connection failed. Check the network and try again</source>
        <translation>la connexion a échoué. Vérifiez le réseau et réessayez</translation>
    </message>
    <message>
        <source>no answer within %1 s. Check the address, and that both computers are on one network</source>
        <translation>aucune réponse en %1 s. Vérifiez l’adresse, et que les deux ordinateurs sont sur le même réseau</translation>
    </message>
    <message>
        <source>Lost the connection to the host at %1: %2</source>
        <translation>Connexion perdue avec l’hôte %1 : %2</translation>
    </message>
    <message>
        <source>Could not reach the host at %1: %2</source>
        <translation>Impossible de joindre l’hôte %1 : %2</translation>
    </message>
</context>
<context>
    <name>net::LanHost</name>
    <message>
        <source>Cannot host a game on port %1: another program uses it. Close that program and host again</source>
        <translation>Impossible d’héberger sur le port %1 : un autre programme l’utilise. Fermez ce programme et hébergez à nouveau</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: this computer does not allow it. Check its network settings</source>
        <translation>Impossible d’héberger sur le port %1 : cet ordinateur ne le permet pas. Vérifiez ses réglages réseau</translation>
    </message>
    <message>
        <source>it made way for a newer connection</source>
        <translation>elle a cédé la place à une connexion plus récente</translation>
    </message>
    <message>
        <source>it closed the connection</source>
        <translation>elle a fermé la connexion</translation>
    </message>
    <message>
        <source>its connection broke</source>
        <translation>sa connexion s’est rompue</translation>
    </message>
    <message>
        <source>it stopped reading</source>
        <translation>il a cessé de lire</translation>
    </message>
</context>
<context>
    <name>net::MatchSession</name>
    <message>
        <source>That code is not this game&apos;s. Ask the host for the code</source>
        <translation>Ce code n’est pas celui de cette partie. Demandez le code à l’hôte</translation>
    </message>
    <message>
        <source>The host did not answer within %1 s. Check the address and that the host&apos;s game is open</source>
        <translation>L’hôte n’a pas répondu en %1 s. Vérifiez l’adresse et que le jeu de l’hôte est ouvert</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the joiner version %2. Both computers need the same release of Brontix 2</source>
        <translation>Cette partie parle la version réseau %1 et le joueur qui rejoint la version %2. Les deux ordinateurs doivent avoir la même version de Brontix 2</translation>
    </message>
    <message>
        <source>Seat %1 is not waiting for that player. Rejoin under the name you played with</source>
        <translation>La place %1 n’attend pas ce joueur. Revenez sous le nom avec lequel vous jouiez</translation>
    </message>
    <message>
        <source>The match has started. Join the host&apos;s next match</source>
        <translation>Le match a commencé. Rejoignez le prochain match de l’hôte</translation>
    </message>
    <message>
        <source>The match is full. Join the host&apos;s next match</source>
        <translation>Le match est complet. Rejoignez le prochain match de l’hôte</translation>
    </message>
    <message>
        <source>The host turned us away: %1</source>
        <translation>L’hôte nous a refusés : %1</translation>
    </message>
    <message>
        <source>The game of seat %1 departed from the match at throw %2</source>
        <translation>Le jeu de la place %1 s’est écarté du match au lancer %2</translation>
    </message>
    <message>
        <source>The host gave us another seat than ours</source>
        <translation>L’hôte nous a donné une autre place que la nôtre</translation>
    </message>
    <message>
        <source>The host&apos;s welcome lists no host</source>
        <translation>L’accueil de l’hôte ne mentionne aucun hôte</translation>
    </message>
    <message>
        <source>The host gave our seat to another connection</source>
        <translation>L’hôte a donné notre place à une autre connexion</translation>
    </message>
    <message>
        <source>The host left the match: the broker lost its connection</source>
        <translation>L’hôte a quitté le match : le broker a perdu sa connexion</translation>
    </message>
    <message>
        <source>the broker lost its connection</source>
        <translation>le broker a perdu sa connexion</translation>
    </message>
    <message>
        <source>The host lost our connection</source>
        <translation>L’hôte a perdu notre connexion</translation>
    </message>
    <message>
        <source>Our game departed from the match at throw %1</source>
        <translation>Notre jeu s’est écarté du match au lancer %1</translation>
    </message>
    <message>
        <source>The host left the match</source>
        <translation>L’hôte a quitté le match</translation>
    </message>
    <message>
        <source>We left the match</source>
        <translation>Nous avons quitté le match</translation>
    </message>
    <message>
        <source>The host stopped answering</source>
        <translation>L’hôte ne répond plus</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>The host&apos;s computer plays the first player</source>
        <translation>L’ordinateur de l’hôte joue le premier joueur</translation>
    </message>
    <message>
        <source>The rejoiner holds more throws than the match has made</source>
        <translation>Le joueur de retour a plus de lancers que le match n’en a faits</translation>
    </message>
    <message>
        <source>%1 was lost: %2</source>
        <translation>%1 est perdu : %2</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 a quitté le match</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 est parti</translation>
    </message>
    <message>
        <source>no word from it for %1 s</source>
        <translation>aucune nouvelle depuis %1 s</translation>
    </message>
    <message>
        <source>its connection closed (%1)</source>
        <translation>sa connexion s’est fermée (%1)</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the spectator version %2. Both computers need the same release of Brontix 2</source>
        <translation>Cette partie parle la version réseau %1 et le spectateur la version %2. Les deux ordinateurs doivent avoir la même version de Brontix 2</translation>
    </message>
    <message>
        <source>The match has as many spectators as it takes (%1)</source>
        <translation>Le match a déjà autant de spectateurs qu’il en accepte (%1)</translation>
    </message>
    <message>
        <source>Too many spectators are arriving at once. Try again in a moment</source>
        <translation>Trop de spectateurs arrivent à la fois. Réessayez dans un instant</translation>
    </message>
</context>
<context>
    <name>net::MqttCarrier</name>
    <message>
        <source>The broker does not let this game be followed. Ask the group&apos;s keeper to set it up with the game&apos;s own configuration</source>
        <translation>Le broker ne laisse pas suivre cette partie. Demandez au responsable du groupe de le configurer avec la configuration du jeu</translation>
    </message>
    <message>
        <source>The game could not set up its connection to the broker</source>
        <translation>Le jeu n’a pas pu établir sa connexion au broker</translation>
    </message>
    <message>
        <source>Cannot read the broker&apos;s certificate file %1. Check the file that BRONTIX2_BROKER_CA names</source>
        <translation>Impossible de lire le fichier de certificat du broker %1. Vérifiez le fichier que nomme BRONTIX2_BROKER_CA</translation>
    </message>
    <message>
        <source>The broker at %1 is not one this game trusts: its certificate could not be checked. Check the address, and name the broker&apos;s CA certificate in BRONTIX2_BROKER_CA if your group&apos;s keeper made one</source>
        <translation>Ce jeu ne fait pas confiance au broker %1 : son certificat n’a pas pu être vérifié. Vérifiez l’adresse, et indiquez le certificat CA du broker dans BRONTIX2_BROKER_CA si le responsable de votre groupe en a créé un</translation>
    </message>
    <message>
        <source>Cannot reach the broker at %1. Check the address and port, your network connection, and that the broker is running</source>
        <translation>Impossible de joindre le broker %1. Vérifiez l’adresse et le port, votre connexion réseau, et que le broker fonctionne</translation>
    </message>
    <message>
        <source>Cannot find the broker %1. Check its address</source>
        <translation>Impossible de trouver le broker %1. Vérifiez son adresse</translation>
    </message>
    <message>
        <source>The broker at %1 turned the group key away. Check the key your group&apos;s keeper gave</source>
        <translation>Le broker %1 a refusé la clé de groupe. Vérifiez la clé donnée par le responsable de votre groupe</translation>
    </message>
    <message>
        <source>The broker at %1 turned the game away. Ask your group&apos;s keeper whether it takes players now</source>
        <translation>Le broker %1 a refusé le jeu. Demandez au responsable de votre groupe s’il accepte des joueurs en ce moment</translation>
    </message>
    <message>
        <source>Lost the connection to the broker at %1. Check your network connection, and that the broker is still running</source>
        <translation>Connexion perdue avec le broker %1. Vérifiez votre connexion réseau, et que le broker fonctionne encore</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>la connexion a été perdue</translation>
    </message>
</context>
<context>
    <name>online::MatchLink</name>
    <message>
        <source>The match stopped: %1</source>
        <translation>Le match s’est arrêté : %1</translation>
    </message>
    <message>
        <source>%1&apos;s game went out of step at throw %2: the match stopped.</source>
        <translation>Le jeu de %1 s’est désynchronisé au lancer %2 : le match s’est arrêté.</translation>
    </message>
    <message>
        <source>This computer&apos;s game went out of step with %1&apos;s at throw %2 (%3): the match stopped.</source>
        <translation>Le jeu de cet ordinateur s’est désynchronisé de celui de %1 au lancer %2 (%3) : le match s’est arrêté.</translation>
    </message>
    <message>
        <source> Its records could not be saved.</source>
        <translation> Ses enregistrements n’ont pas pu être sauvegardés.</translation>
    </message>
    <message>
        <source> Both games&apos; records are saved as replays in %1.</source>
        <translation> Les enregistrements des deux jeux sont sauvegardés comme rediffusions dans %1.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>This computer does not have %1&apos;s character, %2: the match cannot be played here.</source>
        <translation>Cet ordinateur n’a pas le personnage de %1, %2 : le match ne peut pas être joué ici.</translation>
    </message>
    <message>
        <source>the state after it differs</source>
        <translation>l’état qui suit diffère</translation>
    </message>
    <message>
        <source>it came while another throw was under way</source>
        <translation>il est arrivé pendant un autre lancer</translation>
    </message>
</context>
<context>
    <name>online::NetworkGame</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>replay</name>
    <message>
        <source>The file is too large to be a Brontix 2 replay (%1 MB; a replay is at most %2 MB).</source>
        <translation>Le fichier est trop gros pour une rediffusion de Brontix 2 (%1 Mo ; une rediffusion fait au plus %2 Mo).</translation>
    </message>
    <message>
        <source>The replay is damaged at line %1: %2.</source>
        <translation>La rediffusion est abîmée à la ligne %1 : %2.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1, before its first throw.</source>
        <translation>Le fichier de rediffusion est coupé à la ligne %1, avant son premier lancer.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1; the match is kept up to throw %2.</source>
        <translation>Le fichier de rediffusion est coupé à la ligne %1 ; le match est conservé jusqu’au lancer %2.</translation>
    </message>
    <message>
        <source>The replay file could not be read to its end.</source>
        <translation>Le fichier de rediffusion n’a pas pu être lu jusqu’au bout.</translation>
    </message>
    <message>
        <source>the line is longer than any replay line (%1 MB)</source>
        <translation>la ligne est plus longue que toute ligne de rediffusion (%1 Mo)</translation>
    </message>
    <message>
        <source>The replay file is cut off inside its first line.</source>
        <translation>Le fichier de rediffusion est coupé dans sa première ligne.</translation>
    </message>
    <message>
        <source>This file is not a Brontix 2 replay.</source>
        <translation>Ce fichier n’est pas une rediffusion de Brontix 2.</translation>
    </message>
    <message>
        <source>The replay file is empty.</source>
        <translation>Le fichier de rediffusion est vide.</translation>
    </message>
    <message>
        <source>There is no replay file at %1.</source>
        <translation>Il n’y a pas de fichier de rediffusion à %1.</translation>
    </message>
    <message>
        <source>%1 is not a replay file.</source>
        <translation>%1 n’est pas un fichier de rediffusion.</translation>
    </message>
    <message>
        <source>The replay file %1 could not be opened (%2).</source>
        <translation>Le fichier de rediffusion %1 n’a pas pu être ouvert (%2).</translation>
    </message>
    <message>
        <source>The replay is damaged at its end: its result does not read.</source>
        <translation>La rediffusion est abîmée à la fin : son résultat est illisible.</translation>
    </message>
    <message>
        <source>The replay is damaged at its end.</source>
        <translation>La rediffusion est abîmée à la fin.</translation>
    </message>
    <message>
        <source>This is not a replay file.</source>
        <translation>Ce n’est pas un fichier de rediffusion.</translation>
    </message>
    <message>
        <source>The file is too large to be a Brontix 2 replay.</source>
        <translation>Le fichier est trop gros pour une rediffusion de Brontix 2.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Le fichier n’a pas pu être ouvert (%1).</translation>
    </message>
    <message>
        <source>The replay is damaged at line 1: %1.</source>
        <translation>La rediffusion est abîmée à la ligne 1 : %1.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>le champ « %1 » manque</translation>
    </message>
    <message>
        <source>the %1 must be a whole number</source>
        <translation>le champ « %1 » doit être un nombre entier</translation>
    </message>
    <message>
        <source>the %1 must be %2 to %3, not %4</source>
        <translation>le champ « %1 » doit aller de %2 à %3, pas %4</translation>
    </message>
    <message>
        <source>the %1 must be a number</source>
        <translation>le champ « %1 » doit être un nombre</translation>
    </message>
    <message>
        <source>the %1 must be true or false</source>
        <translation>le champ « %1 » doit valoir vrai ou faux</translation>
    </message>
    <message>
        <source>the %1 must be text</source>
        <translation>le champ « %1 » doit être un texte</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>le champ « %1 » dépasse %2 caractères</translation>
    </message>
    <message>
        <source>the %1 must be %2 hex digits</source>
        <translation>le champ « %1 » doit compter %2 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>the %1 must be a list</source>
        <translation>le champ « %1 » doit être une liste</translation>
    </message>
    <message>
        <source>the %1 must hold %2 entries, not %3</source>
        <translation>le champ « %1 » doit compter %2 entrées, pas %3</translation>
    </message>
    <message>
        <source>the %1 must hold %2 to %3 entries, not %4</source>
        <translation>le champ « %1 » doit compter de %2 à %3 entrées, pas %4</translation>
    </message>
    <message>
        <source>a player&apos;s entry is not an object</source>
        <translation>l’entrée d’un joueur n’est pas un objet</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>nom du joueur</translation>
    </message>
    <message>
        <source>player&apos;s character</source>
        <translation>personnage du joueur</translation>
    </message>
    <message>
        <source>player&apos;s computer level</source>
        <translation>niveau d’ordinateur du joueur</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>un joueur n’a pas de nom</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be a character&apos;s name</source>
        <translation>« %1 » ne peut pas être le nom d’un personnage</translation>
    </message>
    <message>
        <source>the line is not a JSON object</source>
        <translation>la ligne n’est pas un objet JSON</translation>
    </message>
    <message>
        <source>it comes after the match&apos;s result</source>
        <translation>elle vient après le résultat du match</translation>
    </message>
    <message>
        <source>a second header</source>
        <translation>un second en-tête</translation>
    </message>
    <message>
        <source>the line is of a kind no replay holds</source>
        <translation>la ligne est d’un genre qu’aucune rediffusion ne contient</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2; this version (%1) cannot read it.</source>
        <translation>Cette rediffusion a été faite par une version plus récente de Brontix 2 ; cette version (%1) ne peut pas la lire.</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2 (%1); this version (%2) cannot read it.</source>
        <translation>Cette rediffusion a été faite par une version plus récente de Brontix 2 (%1) ; cette version (%2) ne peut pas la lire.</translation>
    </message>
    <message>
        <source>simulation version</source>
        <translation>version de la simulation</translation>
    </message>
    <message>
        <source>This replay needs version %1 of the Brontix 2 simulation, and this version of the game plays version %2, so it cannot show that match.</source>
        <translation>Cette rediffusion demande la version %1 de la simulation de Brontix 2, et cette version du jeu joue la version %2 : elle ne peut donc pas montrer ce match.</translation>
    </message>
    <message>
        <source>game version</source>
        <translation>version du jeu</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>graine</translation>
    </message>
    <message>
        <source>starting wind</source>
        <translation>vent de départ</translation>
    </message>
    <message>
        <source>the match settings are missing</source>
        <translation>les réglages du match manquent</translation>
    </message>
    <message>
        <source>list of players</source>
        <translation>liste des joueurs</translation>
    </message>
    <message>
        <source>the steps before the first throw come after a throw</source>
        <translation>les pas d’avant le premier lancer viennent après un lancer</translation>
    </message>
    <message>
        <source>a second line of steps before the first throw</source>
        <translation>une seconde ligne de pas d’avant le premier lancer</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>the steps before the first throw: %1</source>
        <translation>les pas d’avant le premier lancer : %1</translation>
    </message>
    <message>
        <source>a throw after one that never ended</source>
        <translation>un lancer après un autre qui n’a jamais fini</translation>
    </message>
    <message>
        <source>the match holds more throws than a replay keeps (at most %1)</source>
        <translation>le match compte plus de lancers qu’une rediffusion n’en garde (%1 au plus)</translation>
    </message>
    <message>
        <source>throw&apos;s number</source>
        <translation>numéro du lancer</translation>
    </message>
    <message>
        <source>throw %1 comes where throw %2 should</source>
        <translation>le lancer %1 vient à la place du lancer %2</translation>
    </message>
    <message>
        <source>thrower</source>
        <translation>lanceur</translation>
    </message>
    <message>
        <source>projectile type</source>
        <translation>type de projectile</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>velocity</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>the angle &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>l’angle « %1 » n’a pas de 1 à 3 chiffres</translation>
    </message>
    <message>
        <source>the velocity &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>la vitesse « %1 » n’a pas de 1 à 3 chiffres</translation>
    </message>
    <message>
        <source>throw&apos;s end</source>
        <translation>fin du lancer</translation>
    </message>
    <message>
        <source>state fingerprint</source>
        <translation>empreinte de l’état</translation>
    </message>
    <message>
        <source>throw %1: %2</source>
        <translation>lancer %1 : %2</translation>
    </message>
    <message>
        <source>more steps where no throw has ended</source>
        <translation>d’autres pas alors qu’aucun lancer n’a fini</translation>
    </message>
    <message>
        <source>a second line of more steps after throw %1</source>
        <translation>une seconde ligne d’autres pas après le lancer %1</translation>
    </message>
    <message>
        <source>throw that ended the round</source>
        <translation>lancer qui a fini le tour</translation>
    </message>
    <message>
        <source>a round that ended with throw %1 comes after throw %2</source>
        <translation>un tour fini au lancer %1 vient après le lancer %2</translation>
    </message>
    <message>
        <source>a second round that ended with throw %1</source>
        <translation>un second tour fini au lancer %1</translation>
    </message>
    <message>
        <source>match&apos;s end</source>
        <translation>fin du match</translation>
    </message>
    <message>
        <source>rounds won</source>
        <translation>tours gagnés</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>frags</source>
        <translation>frags</translation>
    </message>
    <message>
        <source>the match is complete although no side won %1 rounds</source>
        <translation>le match est dit complet alors qu’aucun camp n’a gagné %1 tours</translation>
    </message>
    <message>
        <source>the result counts %1 rounds where the replay ends %2</source>
        <translation>le résultat compte %1 tours là où la rediffusion en finit %2</translation>
    </message>
    <message>
        <source>the match is complete although its last throw never ended</source>
        <translation>le match est dit complet alors que son dernier lancer n’a jamais fini</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step Brontix 2 records</source>
        <translation>« %1 » n’est pas un pas que Brontix 2 enregistre</translation>
    </message>
    <message>
        <source>it holds more steps than a throw can take (at most %1)</source>
        <translation>il compte plus de pas qu’un lancer ne peut en faire (%1 au plus)</translation>
    </message>
    <message>
        <source>the match holds more steps than a replay keeps (at most %1)</source>
        <translation>le match compte plus de pas qu’une rediffusion n’en garde (%1 au plus)</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>type de partie</translation>
    </message>
    <message>
        <source>time of day</source>
        <translation>moment de la journée</translation>
    </message>
    <message>
        <source>frag limit</source>
        <translation>limite de frags</translation>
    </message>
    <message>
        <source>wind</source>
        <translation>vent</translation>
    </message>
    <message>
        <source>building height</source>
        <translation>hauteur des immeubles</translation>
    </message>
    <message>
        <source>wind gusts setting</source>
        <translation>réglage des rafales</translation>
    </message>
    <message>
        <source>music setting</source>
        <translation>réglage de la musique</translation>
    </message>
    <message>
        <source>gravity</source>
        <translation>gravité</translation>
    </message>
</context>
<context>
    <name>screens::ChatBox</name>
    <message>
        <source>Say something to the others</source>
        <translation>Dites quelque chose aux autres</translation>
    </message>
</context>
</TS>
