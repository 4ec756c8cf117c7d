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
</TS>
