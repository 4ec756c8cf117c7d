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
</TS>
