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
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Synchronisation</translation>
    </message>
</context>
</TS>
