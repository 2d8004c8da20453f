<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message>
        <source>Hand Raise</source>
        <translation>Mains levées</translation>
    </message>
    <message>
        <source>Choose a Room</source>
        <translation>Choisir une salle</translation>
    </message>
    <message>
        <source>Add a Room</source>
        <translation>Ajouter une salle</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Nom&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Access Code:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Code d&apos;accès&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Click here to enable or disable scaling of the shared screen</source>
        <translation>Cliquez ici pour activer ou désactiver la mise à l&apos;échelle de l&apos;écran partagé</translation>
    </message>
    <message>
        <source>Show Board Only</source>
        <translation>Afficher le tableau uniquement</translation>
    </message>
    <message>
        <source>Show Screen and Board</source>
        <translation>Afficher l&apos;écran et le tableau</translation>
    </message>
    <message>
        <source>Show Screen Only</source>
        <translation>Afficher l&apos;écran uniquement</translation>
    </message>
    <message>
        <source>Toggle Scaling for Shared Screen Viewer</source>
        <translation>Activer/désactiver la mise à l&apos;échelle de l&apos;écran partagé</translation>
    </message>
    <message>
        <source>Zoom Out Shared Screen Viewer</source>
        <translation>Zoom arrière sur l&apos;écran partagé</translation>
    </message>
    <message>
        <source>Zoom In Shared Screen Viewer</source>
        <translation>Zoom avant sur l&apos;écran partagé</translation>
    </message>
    <message>
        <source>Save Screen Capture of Presentation Area</source>
        <translation>Enregistrer une capture d&apos;écran de la zone de présentation</translation>
    </message>
    <message>
        <source>Change Grading Directory</source>
        <translation>Changer le dossier de notation</translation>
    </message>
    <message>
        <source>Reload Tabs</source>
        <translation>Recharger les onglets</translation>
    </message>
    <message>
        <source>Show or Hide Toolbars</source>
        <translation>Afficher ou masquer les barres d&apos;outils</translation>
    </message>
    <message>
        <source>Whiteboard History</source>
        <translation>Historique du tableau blanc</translation>
    </message>
    <message>
        <source>&lt;b&gt;Room:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Salle&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>You are currently in this Meeting</source>
        <translation>Vous êtes actuellement dans cette réunion</translation>
    </message>
    <message>
        <source>You are currently watching this recording</source>
        <translation>Vous regardez actuellement cet enregistrement</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Undock Panel</source>
        <translation>Détacher le panneau</translation>
    </message>
    <message>
        <source>Hide Panel</source>
        <translation>Masquer le panneau</translation>
    </message>
    <message>
        <source>Participant List (%1)</source>
        <translation>Liste des participants (%1)</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Make Text Smaller</source>
        <translation>Réduire la taille du texte</translation>
    </message>
    <message>
        <source>Reset Text Size</source>
        <translation>Rétablir la taille du texte</translation>
    </message>
    <message>
        <source>Make Text Bigger</source>
        <translation>Agrandir la taille du texte</translation>
    </message>
    <message>
        <source>Switch to Audio Tuning Wizard</source>
        <translation>Passer à l&apos;assistant de réglage audio</translation>
    </message>
    <message>
        <source>Start or Stop Recording the Meeting</source>
        <translation>Démarrer ou arrêter l&apos;enregistrement de la réunion</translation>
    </message>
    <message>
        <source>Show Participant List, Hand Raise List and Text Chat</source>
        <translation>Afficher la liste des participants, la liste des mains levées et la discussion</translation>
    </message>
    <message>
        <source>Raise or Lower Your Hand</source>
        <translation>Lever ou baisser la main</translation>
    </message>
    <message>
        <source>Annotate Your Screen</source>
        <translation>Annoter votre écran</translation>
    </message>
    <message>
        <source>Show the Support Dialog</source>
        <translation>Afficher la boîte de dialogue d&apos;assistance</translation>
    </message>
    <message>
        <source>Show the Call Information Dialog</source>
        <translation>Afficher les informations sur l&apos;appel</translation>
    </message>
    <message>
        <source> Share
Screen</source>
        <translation> Partager
l&apos;écran</translation>
    </message>
    <message>
        <source>Share
Board</source>
        <translation>Partager
le tableau</translation>
    </message>
    <message>
        <source>Show Floating Windows</source>
        <translation>Afficher les fenêtres flottantes</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>None Selected</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Please Add a Room</source>
        <translation>Veuillez ajouter une salle</translation>
    </message>
    <message>
        <source>Please Select a Room</source>
        <translation>Veuillez choisir une salle</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salles</translation>
    </message>
    <message>
        <source>Show or Hide Your Room List</source>
        <translation>Afficher ou masquer votre liste de salles</translation>
    </message>
    <message>
        <source>Click here to maximize
the presentation area.</source>
        <translation>Cliquez ici pour agrandir
la zone de présentation.</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>Mes réunions</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>Mes enregistrements</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Vidéos tutorielles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Room Actions</source>
        <translation>Actions de la salle</translation>
    </message>
    <message>
        <source>Recent Playback</source>
        <translation>Lecture récente</translation>
    </message>
    <message>
        <source>Recent Room</source>
        <translation>Salle récente</translation>
    </message>
    <message>
        <source>&lt;b&gt;Presenter:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Présentateur&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Choose a room in the room list, or join a meeting by its access code.</source>
        <translation>Choisissez une salle dans la liste des salles ou rejoignez une réunion avec son code d’accès.</translation>
    </message>
</context>
<context>
    <name>Annotation::AnnotationToolbar</name>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Draw On Screen</source>
        <translation>Dessiner sur l&apos;écran</translation>
    </message>
    <message>
        <source>Draw On White Board</source>
        <translation>Dessiner sur le tableau blanc</translation>
    </message>
    <message>
        <source>Save Annotation</source>
        <translation>Enregistrer l&apos;annotation</translation>
    </message>
    <message>
        <source>Load Annotation</source>
        <translation>Charger une annotation</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Set Pen Color</source>
        <translation>Couleur du stylo</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Draw Freehand</source>
        <translation>Dessin à main levée</translation>
    </message>
    <message>
        <source>Draw Straight Lines</source>
        <translation>Tracer des lignes droites</translation>
    </message>
    <message>
        <source>Draw Pointing Arrow</source>
        <translation>Tracer une flèche</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Draw Ellipse/Circle</source>
        <translation>Tracer une ellipse/un cercle</translation>
    </message>
    <message>
        <source>Draw Rectangle/Square</source>
        <translation>Tracer un rectangle/un carré</translation>
    </message>
    <message>
        <source>Save Annotation To File</source>
        <translation>Enregistrer l&apos;annotation dans un fichier</translation>
    </message>
    <message>
        <source>No screen image was captured.</source>
        <translation>Aucune image de l&apos;écran n&apos;a été capturée.</translation>
    </message>
    <message>
        <source>The annotation could not be saved to %1: %2</source>
        <translation>Impossible d&apos;enregistrer l&apos;annotation dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>saveBgButtonMenu</source>
        <translation>saveBgButtonMenu</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Set Working Directory</source>
        <translation>Définir le dossier de travail</translation>
    </message>
    <message>
        <source>Set Filename Prefix</source>
        <translation>Définir le préfixe des fichiers</translation>
    </message>
    <message>
        <source>Choose Working Directory</source>
        <translation>Choisir le dossier de travail</translation>
    </message>
    <message>
        <source>Enter File Prefix</source>
        <translation>Saisir le préfixe des fichiers</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Load Annotation From File</source>
        <translation>Charger une annotation depuis un fichier</translation>
    </message>
    <message>
        <source>Working Directory</source>
        <translation>Dossier de travail</translation>
    </message>
</context>
<context>
    <name>Annotation::TextDisplayFrame</name>
    <message>
        <source>Text Edit</source>
        <translation>Modification du texte</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>Annotation::TextEditTool</name>
    <message>
        <source>Bold Text</source>
        <translation>Texte en gras</translation>
    </message>
    <message>
        <source>Italic Text</source>
        <translation>Texte en italique</translation>
    </message>
    <message>
        <source>Underline Text</source>
        <translation>Texte souligné</translation>
    </message>
    <message>
        <source>Justify Text</source>
        <translation>Justifier le texte</translation>
    </message>
    <message>
        <source>Left Justify Text</source>
        <translation>Aligner le texte à gauche</translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation>Centrer le texte</translation>
    </message>
    <message>
        <source>Right Justify Text</source>
        <translation>Aligner le texte à droite</translation>
    </message>
</context>
<context>
    <name>Annotation::TextInput</name>
    <message>
        <source>Cancel Edit</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Edit Done</source>
        <translation>Modification terminée</translation>
    </message>
</context>
<context>
    <name>Annotation::WhiteBoard</name>
    <message>
        <source>Set Pen Size</source>
        <translation>Taille du stylo</translation>
    </message>
    <message>
        <source>Select pen size between 1 and 50:</source>
        <translation>Choisissez une taille de stylo entre 1 et 50&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ChatDockWidget</name>
    <message>
        <source>Public Chat</source>
        <translation>Discussion publique</translation>
    </message>
    <message>
        <source>All Moderators</source>
        <translation>Tous les modérateurs</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Chat Not Allowed</source>
        <translation>Discussion non autorisée</translation>
    </message>
    <message>
        <source>Private Chat to &apos;%1&apos;</source>
        <translation>Discussion privée avec « %1 »</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Saisissez votre message ici&#xa0;:</translation>
    </message>
    <message>
        <source>Public Chat Not Allowed</source>
        <translation>Discussion publique non autorisée</translation>
    </message>
    <message>
        <source>Chat from unknown removed</source>
        <translation>Message d&apos;un inconnu supprimé</translation>
    </message>
    <message>
        <source>Privately to %1</source>
        <translation>En privé à %1</translation>
    </message>
    <message>
        <source>%1 (publicly)</source>
        <translation>%1 (en public)</translation>
    </message>
    <message>
        <source>This meeting does not allow public chat</source>
        <translation>Cette réunion n&apos;autorise pas le chat public</translation>
    </message>
    <message>
        <source>This meeting does not allow private chat with %1</source>
        <translation>Cette réunion n&apos;autorise pas le chat privé avec %1</translation>
    </message>
</context>
<context>
    <name>ColorPickerDropdown</name>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Jaune foncé</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>CorvaPresenter</name>
    <message>
        <source>Installing Presenter Module...</source>
        <translation>Installation du module présentateur...</translation>
    </message>
</context>
<context>
    <name>CorvaViewCall</name>
    <message>
        <source>Voice Call</source>
        <translation>Appel vocal</translation>
    </message>
    <message>
        <source>Presenter View: %1</source>
        <translation>Vue du présentateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown Data Server Error (%1).  Please try again.</source>
        <translation>Erreur inconnue du serveur de données (%1).  Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Join the meeting with the access code %1?</source>
        <translation>Rejoindre la réunion avec le code d&apos;accès %1&#xa0;?</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>TQ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a firewall, or be blocked by a content filter</source>
        <translation>TQ5 n&apos;a pas pu se connecter au serveur. Vous avez peut-être perdu la connexion Internet, ou vous êtes bloqué par un pare-feu ou par un filtre de contenu</translation>
    </message>
    <message>
        <source>Invalid Access Code.</source>
        <translation>Code d&apos;accès non valide.</translation>
    </message>
    <message>
        <source>%1 not logged in.</source>
        <translation>%1 n&apos;est pas connecté.</translation>
    </message>
    <message>
        <source>%1 already logged in from another location.</source>
        <translation>%1 est déjà connecté depuis un autre emplacement.</translation>
    </message>
    <message>
        <source>%1 already logged in from same location.</source>
        <translation>%1 est déjà connecté depuis le même emplacement.</translation>
    </message>
    <message>
        <source>Invalid Account.</source>
        <translation>Compte non valide.</translation>
    </message>
    <message>
        <source>Data Server Connection Error</source>
        <translation>Erreur de connexion au serveur de données</translation>
    </message>
    <message>
        <source>Access denied to meeting (Invalid one-time password)</source>
        <translation>Accès à la réunion refusé (mot de passe à usage unique non valide)</translation>
    </message>
    <message>
        <source>Expired Account.</source>
        <translation>Compte expiré.</translation>
    </message>
    <message>
        <source>Too many concurrent meetings</source>
        <translation>Trop de réunions simultanées</translation>
    </message>
    <message>
        <source>Please try again later or Upgrade your Account</source>
        <translation>Veuillez réessayer plus tard ou mettre votre compte à niveau</translation>
    </message>
    <message>
        <source>Invalid Meeting.</source>
        <translation>Réunion non valide.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Fichier introuvable ou vous n&apos;êtes pas le propriétaire du fichier.</translation>
    </message>
    <message>
        <source>Data Service Parameter Error.  Please Update your Software.</source>
        <translation>Erreur de paramètre du service de données.  Veuillez mettre à jour votre logiciel.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Accès non autorisé en dehors des horaires prévus.</translation>
    </message>
    <message>
        <source>DNS Address Resolution Information Code.</source>
        <translation>Code d&apos;information de résolution d&apos;adresse DNS.</translation>
    </message>
    <message>
        <source>Data Call Rejected.</source>
        <translation>Appel de données refusé.</translation>
    </message>
    <message>
        <source>Invalid Data Session.</source>
        <translation>Session de données non valide.</translation>
    </message>
    <message>
        <source>Data Server Full.</source>
        <translation>Serveur de données complet.</translation>
    </message>
    <message>
        <source>This Meeting is Full.
Please contact the host or moderator and request that the meeting capacity be adjusted so that you may join.</source>
        <translation>Cette réunion est complète.
Veuillez contacter l&apos;organisateur ou le modérateur et lui demander d&apos;augmenter la capacité de la réunion afin que vous puissiez la rejoindre.</translation>
    </message>
    <message>
        <source>This Meeting is Locked.
Please contact the host or moderator and request that the meeting be unlocked so that you may join.</source>
        <translation>Cette réunion est verrouillée.
Veuillez contacter l&apos;organisateur ou le modérateur et lui demander de déverrouiller la réunion afin que vous puissiez la rejoindre.</translation>
    </message>
    <message>
        <source>Password Required.</source>
        <translation>Mot de passe requis.</translation>
    </message>
    <message>
        <source>Invalid Password.</source>
        <translation>Mot de passe non valide.</translation>
    </message>
    <message>
        <source>Top Provider can not be contacted</source>
        <translation>Impossible de joindre le fournisseur principal</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <translation>Certificat non valide.</translation>
    </message>
    <message>
        <source>Missing SSL Library.</source>
        <translation>Bibliothèque SSL manquante.</translation>
    </message>
    <message>
        <source>Data Call Information Code</source>
        <translation>Code d&apos;information de l&apos;appel de données</translation>
    </message>
    <message>
        <source>Software Update Required.</source>
        <translation>Mise à jour du logiciel requise.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>The meeting&apos;s server does not answer</source>
        <translation>Le serveur de la réunion ne répond pas</translation>
    </message>
</context>
<context>
    <name>CorvaViewPresentation</name>
    <message>
        <source>Someone else</source>
        <translation>Quelqu&apos;un d&apos;autre</translation>
    </message>
    <message>
        <source>%1 is already presenting.  Do you want to present instead?</source>
        <translation>%1 présente déjà.  Voulez-vous présenter à sa place&#xa0;?</translation>
    </message>
    <message>
        <source>Screen Sharing Stopped</source>
        <translation>Partage d&apos;écran arrêté</translation>
    </message>
    <message>
        <source>Screen Sharing has been stopped because your display configuration has changed. Changes to display configuration must be made prior to screen share. Please try again.</source>
        <translation>Le partage d&apos;écran a été arrêté car la configuration de votre affichage a changé. Les modifications de la configuration de l&apos;affichage doivent être faites avant le partage d&apos;écran. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Navigateur web</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour ouvrir %1</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>No system information tool is installed. This is what the client knows of the computer:</source>
        <translation>Aucun outil d&apos;informations système n&apos;est installé. Voici ce que le client sait de l&apos;ordinateur :</translation>
    </message>
</context>
<context>
    <name>DialController</name>
    <message>
        <source>This will allow guests to take control of of your system at any time.</source>
        <translation>Cela permettra aux invités de prendre le contrôle de votre système à tout moment.</translation>
    </message>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>Une mise à jour obligatoire doit être installée avant de pouvoir continuer.</translation>
    </message>
    <message>
        <source>VoIP stack not properly initialized.</source>
        <translation>La pile VoIP n&apos;est pas correctement initialisée.</translation>
    </message>
    <message>
        <source>You need to disconnect from the current meeting before you can use an autoconfig link. Please disconnect from the meeting and try again.</source>
        <translation>Vous devez vous déconnecter de la réunion en cours avant d&apos;utiliser un lien de configuration automatique. Veuillez vous déconnecter de la réunion et réessayer.</translation>
    </message>
    <message>
        <source>Enter Slave Mode?  </source>
        <translation>Passer en mode esclave&#xa0;?  </translation>
    </message>
    <message>
        <source>Do you want to stop the recording?</source>
        <translation>Voulez-vous arrêter l&apos;enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>End meeting and disconnect everyone from room?</source>
        <translation>Terminer la réunion et déconnecter tout le monde de la salle&#xa0;?</translation>
    </message>
    <message>
        <source>Exit current meeting?</source>
        <translation>Quitter la réunion en cours&#xa0;?</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing. Disconnect now?</source>
        <translation>Vous devez vous déconnecter de la réunion en cours avant de composer un numéro. Se déconnecter maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Your Voice connection has dropped unexpectedly. Please follow this link for additional information on how to resolve your issue:
&lt;a href=&apos;%1&apos;&gt;Click here.&lt;/a&gt;</source>
        <translation>Votre connexion vocale a été interrompue de manière inattendue. Suivez ce lien pour savoir comment résoudre le problème&#xa0;:
&lt;a href=&apos;%1&apos;&gt;Cliquez ici.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>You are already in a meeting. Leave it before you join another one.</source>
        <translation>Vous êtes déjà dans une réunion. Quittez-la avant d&apos;en rejoindre une autre.</translation>
    </message>
    <message>
        <source>Would you like to end the playback?</source>
        <translation>Voulez-vous arrêter la lecture&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Would you like to end the meeting as well (this will disconnect everyone)?</source>
        <translation>Voulez-vous également terminer la réunion (cela déconnectera tout le monde)&#xa0;?</translation>
    </message>
    <message>
        <source>Don&apos;t Leave</source>
        <translation>Ne pas quitter</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Leave and End Meeting</source>
        <translation>Quitter et terminer la réunion</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Packet Capture</source>
        <translation>Capture de paquets</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Détails du compte</translation>
    </message>
    <message>
        <source>    Packet Capture Options    </source>
        <translation>    Options de capture de paquets    </translation>
    </message>
    <message>
        <source>Detect Packet Capture Driver</source>
        <translation>Détecter le pilote de capture de paquets</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Démarrer la capture</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Arrêter la capture</translation>
    </message>
    <message>
        <source>Send Capture to Support Team</source>
        <translation>Envoyer la capture à l&apos;équipe d&apos;assistance</translation>
    </message>
    <message>
        <source>Packets Captured</source>
        <translation>Paquets capturés</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Masquer la boîte de dialogue</translation>
    </message>
    <message>
        <source>Get more details</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>Please click on &quot;Get more details&quot; for instruction on how to install the required Packet Capture Driver</source>
        <translation>Cliquez sur « Plus de détails » pour savoir comment installer le pilote de capture de paquets requis</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Envoi de %1</translation>
    </message>
    <message>
        <source>The packet capture could not start: %1</source>
        <translation>Impossible de démarrer la capture de paquets&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 Crash Reports found on your system.
Press &apos;Save&apos; to upload reports to Quillmark, or press &apos;Discard&apos; to delete the reports.</source>
        <translation>%1 rapports de plantage trouvés sur votre système.
Cliquez sur « Enregistrer » pour envoyer les rapports à Quillmark, ou sur « Abandonner » pour les supprimer.</translation>
    </message>
</context>
<context>
    <name>DialogBeGuestClass</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Rejoindre une réunion</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogFiles</name>
    <message>
        <source>File Manager</source>
        <translation>Gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>    Search Criteria    </source>
        <translation>    Critères de recherche    </translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Emplacement du fichier</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To Date</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Current Files</source>
        <translation>Fichiers actuels</translation>
    </message>
    <message>
        <source>All Files (Current and Archived Files)</source>
        <translation>Tous les fichiers (actuels et archivés)</translation>
    </message>
    <message>
        <source>Archived Files</source>
        <translation>Fichiers archivés</translation>
    </message>
    <message>
        <source>Use Date Range</source>
        <translation>Utiliser une plage de dates</translation>
    </message>
    <message>
        <source>Search Now</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>File Search Results</source>
        <translation>Résultats de la recherche de fichiers</translation>
    </message>
    <message>
        <source>Auto Archive on Download</source>
        <translation>Archiver automatiquement au téléchargement</translation>
    </message>
    <message>
        <source>Disable Delete</source>
        <translation>Désactiver la suppression</translation>
    </message>
    <message>
        <source>Search Criteria Changed. Click &quot;Search Now&quot;</source>
        <translation>Critères de recherche modifiés. Cliquez sur « Rechercher »</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download Selected Files</source>
        <translation>Télécharger les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiver</translation>
    </message>
    <message>
        <source>Archive Selected Files</source>
        <translation>Archiver les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Selected Files</source>
        <translation>Supprimer les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>Envoyer...</translation>
    </message>
    <message>
        <source>Select File to Upload...</source>
        <translation>Choisir le fichier à envoyer...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>Envoyé par</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>      Search Results      </source>
        <translation>      Résultats de la recherche      </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore Selected Files from Archive</source>
        <translation>Restaurer les fichiers sélectionnés depuis l&apos;archive</translation>
    </message>
    <message>
        <source>&apos;From Date&apos; must be before or same as &apos;To Date&apos;</source>
        <translation>La date « Du » doit être antérieure ou égale à la date « Au »</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>Aucun fichier sélectionné.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Envoi de %1</translation>
    </message>
    <message>
        <source>%1 %2 selected files?</source>
        <translation>%1 %2 fichiers sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>DELETE %1 Selected File(s)?</source>
        <translation>SUPPRIMER %1 fichier(s) sélectionné(s)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DialogGuestPrompt</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Rejoindre une réunion</translation>
    </message>
    <message>
        <source>Please Provide the Session Information:</source>
        <translation>Veuillez indiquer les informations de la session&#xa0;:</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>Show My Name As</source>
        <translation>Afficher mon nom comme</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Frequent Guest</source>
        <translation>Invité fréquent</translation>
    </message>
    <message>
        <source>(Add Shortcut to Desktop)</source>
        <translation>(Ajouter un raccourci sur le bureau)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogHideWindowClass</name>
    <message>
        <source>TQ5 is still running...</source>
        <translation>TQ5 est toujours en cours d&apos;exécution...</translation>
    </message>
    <message>
        <source> &amp;Exit Application</source>
        <translation> &amp;Quitter l&apos;application</translation>
    </message>
    <message>
        <source>TQ5 will disconnect from any active calls, close the main window and close the tray icon.</source>
        <translation>TQ5 va se déconnecter de tous les appels en cours, fermer la fenêtre principale et fermer l&apos;icône de la zone de notification.</translation>
    </message>
    <message>
        <source> &amp;Hide Application</source>
        <translation> &amp;Masquer l&apos;application</translation>
    </message>
    <message>
        <source>TQ5 will continue to run so that you can make and receive voice and web conferencing calls quickly.</source>
        <translation>TQ5 continuera de fonctionner afin que vous puissiez passer et recevoir rapidement des appels vocaux et des conférences web.</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Toujours demander</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>1) Dial Teleconference Number with Phone</source>
        <translation>1) Composer le numéro de téléconférence avec un téléphone</translation>
    </message>
    <message>
        <source>Emergency Backup Number:</source>
        <translation>Numéro de secours&#xa0;:</translation>
    </message>
    <message>
        <source>Please contact the host for audio options for the session.</source>
        <translation>Veuillez contacter l&apos;organisateur pour connaître les options audio de la session.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numéro&#xa0;:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN&#xa0;:</translation>
    </message>
    <message>
        <source>Access Code was copied to the clipboard.</source>
        <translation>Le code d&apos;accès a été copié dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>DialogInfoClass</name>
    <message>
        <source>Call Information</source>
        <translation>Informations sur l&apos;appel</translation>
    </message>
    <message>
        <source>Meeting Title</source>
        <translation>Titre de la réunion</translation>
    </message>
    <message>
        <source>xxx</source>
        <translation>xxx</translation>
    </message>
    <message>
        <source>Access Code and PIN</source>
        <translation>Code d&apos;accès et PIN</translation>
    </message>
    <message>
        <source>Copy Access Code to Clipboard</source>
        <translation>Copier le code d&apos;accès dans le presse-papiers</translation>
    </message>
    <message>
        <source>Teleconference Options</source>
        <translation>Options de téléconférence</translation>
    </message>
    <message>
        <source>  1) Dial Teleconference Number with Telephone</source>
        <translation>  1) Composer le numéro de téléconférence avec un téléphone</translation>
    </message>
    <message>
        <source>Finland: +358 9 2316 0400
Sweden: +46 8 5052 0400
UK: +44 20 3608 0400
US: +1 212 555 0140
US Toll Free**: +1 800 555 0140
Australia: +61 2 8015 0400
Hong Kong: +852 3018 0400
New Zealand: +64 9 801 0400
South Africa: +27 11 083 0400</source>
        <translation>Finlande&#xa0;: +358 9 2316 0400
Suède&#xa0;: +46 8 5052 0400
Royaume-Uni&#xa0;: +44 20 3608 0400
États-Unis&#xa0;: +1 212 555 0140
États-Unis, numéro gratuit**&#xa0;: +1 800 555 0140
Australie&#xa0;: +61 2 8015 0400
Hong Kong&#xa0;: +852 3018 0400
Nouvelle-Zélande&#xa0;: +64 9 801 0400
Afrique du Sud&#xa0;: +27 11 083 0400</translation>
    </message>
    <message>
        <source>  2) Connect with TQ5</source>
        <translation>  2) Se connecter avec TQ5</translation>
    </message>
    <message>
        <source>Connect with TQ5 Now*</source>
        <translation>Se connecter avec TQ5 maintenant*</translation>
    </message>
    <message>
        <source>* No additional charges apply.
** Only available in 
select conferences</source>
        <translation>* Aucun frais supplémentaire.
** Disponible uniquement dans
certaines conférences</translation>
    </message>
</context>
<context>
    <name>DialogRecord</name>
    <message>
        <source>You must be connected to a call first to record it</source>
        <translation>Vous devez d&apos;abord être connecté à un appel pour l&apos;enregistrer</translation>
    </message>
    <message>
        <source>You can not alter this recording</source>
        <translation>Vous ne pouvez pas modifier cet enregistrement</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot; (%2)</source>
        <translation>Enregistrement de « %1 » (%2)</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Voulez-vous partager l&apos;enregistrement dans cette réunion&#xa0;?</translation>
    </message>
    <message>
        <source>Stopping Recording</source>
        <translation>Arrêt de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Can Not Stop Recording</source>
        <translation>Impossible d&apos;arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Not Recording</source>
        <translation>Pas d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Can Not Start Recording</source>
        <translation>Impossible de démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Can Not Record a Recording</source>
        <translation>Impossible d&apos;enregistrer un enregistrement</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2</source>
        <translation>Enregistrement « %1 »&#xa0;: %2</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>Enregistrement en cours</translation>
    </message>
    <message>
        <source>Please select or enter Recording to play first</source>
        <translation>Veuillez d&apos;abord choisir ou saisir l&apos;enregistrement à lire</translation>
    </message>
    <message>
        <source>You may not play this recording while already in a session.</source>
        <translation>Vous ne pouvez pas lire cet enregistrement pendant une session.</translation>
    </message>
    <message>
        <source>Could not start Playing %1 into Session %2</source>
        <translation>Impossible de lancer la lecture de %1 dans la session %2</translation>
    </message>
    <message>
        <source>Playback of %1 into %2 starting...</source>
        <translation>Démarrage de la lecture de %1 dans %2...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Not Playing</source>
        <translation>Pas de lecture</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Lancer la lecture</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Position de lecture</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Lecture arrêtée</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;enregistrement
%1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DialogRecordClass</name>
    <message>
        <source>Recorder</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Goto Beginning</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Last Section</source>
        <translation>Section précédente</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>Section suivante</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Manage Online</source>
        <translation>Gérer en ligne</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Afficher plus</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Playback Progress</source>
        <translation>Progression de la lecture</translation>
    </message>
    <message>
        <source>Recorded Meetings</source>
        <translation>Réunions enregistrées</translation>
    </message>
    <message>
        <source>Recording and Playback Status</source>
        <translation>État de l&apos;enregistrement et de la lecture</translation>
    </message>
</context>
<context>
    <name>DialogRecordInfoClass</name>
    <message>
        <source>Recording Info</source>
        <translation>Informations sur l&apos;enregistrement</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Description</translation>
    </message>
    <message>
        <source>Hide Dialog while Recording</source>
        <translation>Masquer la boîte de dialogue pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogShortcutClass</name>
    <message>
        <source>Create User Shortcut</source>
        <translation>Créer un raccourci utilisateur</translation>
    </message>
    <message>
        <source>Shortcut Name</source>
        <translation>Nom du raccourci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Créer un raccourci</translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Détails du compte</translation>
    </message>
    <message>
        <source>Provide Feedback On Your Experience or Request Email Support</source>
        <translation>Donnez votre avis ou demandez une assistance par e-mail</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Envoyer les journaux</translation>
    </message>
    <message>
        <source>Upload Screenshot</source>
        <translation>Envoyer une capture d&apos;écran</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Retake</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Screen Shot Preview</source>
        <translation>Aperçu de la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Open Packet Capture Dialog</source>
        <translation>Ouvrir la capture de paquets</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Masquer la boîte de dialogue</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Adresse e-mail non valide</translation>
    </message>
    <message>
        <source>Please enter a valid email address before submitting the support request.</source>
        <translation>Veuillez saisir une adresse e-mail valide avant d&apos;envoyer la demande d&apos;assistance.</translation>
    </message>
    <message>
        <source>Uploading screen shot</source>
        <translation>Envoi de la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Thank you for your support request.</source>
        <translation>Merci pour votre demande d&apos;assistance.</translation>
    </message>
    <message>
        <source>Thank you. We appreciate your feedback!</source>
        <translation>Merci. Nous apprécions vos commentaires&#xa0;!</translation>
    </message>
    <message>
        <source>Error submitting request. Please try again</source>
        <translation>Erreur lors de l&apos;envoi de la demande. Veuillez réessayer</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>My Email</source>
        <translation>Mon e-mail</translation>
    </message>
</context>
<context>
    <name>DialogTransferClass</name>
    <message>
        <source>Transfer Call</source>
        <translation>Transférer l&apos;appel</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogVoipTuner</name>
    <message>
        <source>You will be disconnected from your current meeting. Do you wish to continue?</source>
        <translation>Vous allez être déconnecté de la réunion en cours. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>No test running</source>
        <translation>Aucun test en cours</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>Non testé</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test en cours...</translation>
    </message>
    <message>
        <source>Do you hear audio from the correct device?</source>
        <translation>Entendez-vous le son sur le bon périphérique&#xa0;?</translation>
    </message>
    <message>
        <source>Playing audio using &quot;%1&quot;</source>
        <translation>Lecture du son sur « %1 »</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>RÉUSSI</translation>
    </message>
    <message>
        <source>Do you still hear audio?</source>
        <translation>Entendez-vous toujours le son&#xa0;?</translation>
    </message>
    <message>
        <source>Playing audio from the server.</source>
        <translation>Lecture du son depuis le serveur.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Click Yes if your voice was acceptable when it is played back</source>
        <translation>Cliquez sur Oui si votre voix était correcte lors de la relecture</translation>
    </message>
    <message>
        <source>Speak into your microphone. Testing &quot;%1&quot;</source>
        <translation>Parlez dans votre microphone. Test de « %1 »</translation>
    </message>
    <message>
        <source>Congratulations!  Your successfully configured your audio settings.&lt;br /&gt;&lt;br /&gt;You can close the tuner window now.</source>
        <translation>Félicitations&#xa0;!  Vous avez bien configuré vos paramètres audio.&lt;br /&gt;&lt;br /&gt;Vous pouvez maintenant fermer la fenêtre de réglage.</translation>
    </message>
    <message>
        <source>No speaker devices found!</source>
        <translation>Aucun haut-parleur trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>No microphone devices found!</source>
        <translation>Aucun microphone trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Réglage du volume</translation>
    </message>
</context>
<context>
    <name>DialogVoipTunerClass</name>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Assistant de réglage audio</translation>
    </message>
    <message>
        <source>Before starting the test, please make sure that your microphone and speakers are connected and the volume settings are at a comfortable level.</source>
        <translation>Avant de commencer le test, vérifiez que votre microphone et vos haut-parleurs sont branchés et que le volume est à un niveau confortable.</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Panneau de configuration audio</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Démarrer le test</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Annuler le test</translation>
    </message>
    <message>
        <source>    Test Details    </source>
        <translation>    Détails du test    </translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Aucune suggestion</translation>
    </message>
    <message>
        <source>Speaker Test</source>
        <translation>Test des haut-parleurs</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Test de connexion</translation>
    </message>
    <message>
        <source>Microphone Test</source>
        <translation>Test du microphone</translation>
    </message>
    <message>
        <source>Not Testing....</source>
        <translation>Aucun test en cours....</translation>
    </message>
    <message>
        <source>Not Testing...</source>
        <translation>Aucun test en cours...</translation>
    </message>
    <message>
        <source>    Question?    </source>
        <translation>    Question&#xa0;?    </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>HandRaiseDockWidget</name>
    <message>
        <source>%1 (me)</source>
        <translation>%1 (moi)</translation>
    </message>
</context>
<context>
    <name>InComingDialog</name>
    <message>
        <source>InComing Call: </source>
        <translation>Appel entrant&#xa0;: </translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>identifiant de l&apos;appelant</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>InComingDialogClass</name>
    <message>
        <source>Answer Incoming Call?</source>
        <translation>Répondre à l&apos;appel entrant&#xa0;?</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
</context>
<context>
    <name>Item</name>
    <message>
        <source>Enter text</source>
        <translation>Saisir le texte</translation>
    </message>
</context>
<context>
    <name>KR::BpmnToolBar</name>
    <message>
        <source>Diagrams</source>
        <translation>Diagrammes</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Start Event</source>
        <translation>Événement de début</translation>
    </message>
    <message>
        <source>Intermediate Event</source>
        <translation>Événement intermédiaire</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Événement de fin</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activités</translation>
    </message>
    <message>
        <source>Task Activity</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Sub Process Activity</source>
        <translation>Sous-processus</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation>Connecteurs</translation>
    </message>
    <message>
        <source>Sequence Flow</source>
        <translation>Flux de séquence</translation>
    </message>
    <message>
        <source>Message Flow</source>
        <translation>Flux de messages</translation>
    </message>
    <message>
        <source>Association Flow</source>
        <translation>Association</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>Data Object</source>
        <translation>Objet de données</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
</context>
<context>
    <name>KR::BrevlowApi</name>
    <message>
        <source>Select Grading Base Folder</source>
        <translation>Choisir le dossier de base de notation</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>The file %1 may run a program on this computer. Open it?</source>
        <translation>Le fichier %1 peut lancer un programme sur cet ordinateur. L&apos;ouvrir&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot Access Folder</source>
        <translation>Dossier inaccessible</translation>
    </message>
    <message>
        <source>Cannot access the Grading Folder : %1</source>
        <translation>Impossible d&apos;accéder au dossier de notation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>KR::CAppChooser</name>
    <message>
        <source>&amp;Highest Quality, for high color graphics only (slower)</source>
        <translation>&amp;Qualité maximale, pour graphismes en couleurs uniquement (plus lent)</translation>
    </message>
    <message>
        <source>High Quality (&amp;recommended)</source>
        <translation>Haute qualité (&amp;recommandé)</translation>
    </message>
    <message>
        <source>&amp;Medium Quality, limited colors (faster)</source>
        <translation>Qualité &amp;moyenne, couleurs limitées (plus rapide)</translation>
    </message>
    <message>
        <source>&amp;Low Quality, black and white (fastest)</source>
        <translation>&amp;Basse qualité, noir et blanc (le plus rapide)</translation>
    </message>
    <message>
        <source>Share Screen Settings</source>
        <translation>Paramètres du partage d&apos;écran</translation>
    </message>
    <message>
        <source>Select an Application to Share: (Clear regions to share Applications)</source>
        <translation>Choisissez une application à partager&#xa0;: (effacez les régions pour partager des applications)</translation>
    </message>
    <message>
        <source>Hidden regions of Shared Applications appear solid Green to Guests</source>
        <translation>Les régions masquées des applications partagées apparaissent en vert uni aux invités</translation>
    </message>
    <message>
        <source>Choose Region</source>
        <translation>Choisir une région</translation>
    </message>
    <message>
        <source>Remove All Regions</source>
        <translation>Supprimer toutes les régions</translation>
    </message>
    <message>
        <source>Custom Region</source>
        <translation>Région personnalisée</translation>
    </message>
    <message>
        <source>    Presentation Quality    </source>
        <translation>    Qualité de la présentation    </translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Démarrer le partage</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Is Shared</source>
        <translation>Partagé</translation>
    </message>
    <message>
        <source>Note that hidden areas will be appear Green to Guests</source>
        <translation>Les zones masquées apparaîtront en vert aux invités</translation>
    </message>
    <message>
        <source>Is Not Shared</source>
        <translation>Non partagé</translation>
    </message>
    <message>
        <source>Select to share</source>
        <translation>Sélectionner pour partager</translation>
    </message>
    <message>
        <source>Select an Application to Share:</source>
        <translation>Choisissez une application à partager&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KR::ColorPicker</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Orange foncé</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Jaune foncé</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Cyan foncé</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Dark Pink</source>
        <translation>Rose foncé</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Magenta foncé</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>Couleur secondaire</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Couleur principale</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité&#xa0;:</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation>Couleurs par défaut</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Inverser les couleurs</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Plus de couleurs</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
</context>
<context>
    <name>KR::ColorPickerDropdown</name>
    <message>
        <source>Colorpicker</source>
        <translation>Sélecteur de couleur</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Aucune couleur</translation>
    </message>
    <message>
        <source>Stop Highlighting</source>
        <translation>Arrêter le surlignage</translation>
    </message>
</context>
<context>
    <name>KR::DialogUrlText</name>
    <message>
        <source>Text to display: </source>
        <translation>Texte à afficher&#xa0;: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL&#xa0;: </translation>
    </message>
    <message>
        <source>Warning: The URL is not in the suggested format.</source>
        <translation>Avertissement&#xa0;: l&apos;URL n&apos;est pas au format suggéré.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Adding URL</source>
        <translation>Ajout d&apos;une URL</translation>
    </message>
</context>
<context>
    <name>KR::Document</name>
    <message>
        <source>Error dropping</source>
        <translation>Erreur lors du dépôt</translation>
    </message>
    <message>
        <source>Not all of the dropped items couldn&apos;t be processed into images.
Please only drop image files.</source>
        <translation>Certains des éléments déposés n&apos;ont pas pu être convertis en images.
Veuillez ne déposer que des fichiers image.</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Diapositive trop petite</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>Le contenu collé est plus grand que la diapositive.
Voulez-vous redimensionner la diapositive pour l&apos;adapter au contenu
ou mettre le contenu à l&apos;échelle de la diapositive&#xa0;?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Redimensionner la diapositive</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Mettre le contenu à l&apos;échelle</translation>
    </message>
</context>
<context>
    <name>KR::DocumentToolBar</name>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Rempli</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Ligne pointillée</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>Polygone régulier</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentagone</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagone</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>Heptagone</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Octogone</translation>
    </message>
    <message>
        <source>Freehand Polygon</source>
        <translation>Polygone à main levée</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>URL d&apos;image</translation>
    </message>
</context>
<context>
    <name>KR::GraphicsScene</name>
    <message>
        <source>Slide not large enough</source>
        <translation>Diapositive trop petite</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
 Do you want to enlarge the slide to fit the contents
 or scale the contents to fit the slide?</source>
        <translation>Le contenu collé est plus grand que la diapositive.
 Voulez-vous agrandir la diapositive pour l&apos;adapter au contenu
 ou mettre le contenu à l&apos;échelle de la diapositive&#xa0;?</translation>
    </message>
    <message>
        <source>Enlarge Slide</source>
        <translation>Agrandir la diapositive</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Mettre le contenu à l&apos;échelle</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
</context>
<context>
    <name>KR::HiddenUndoItemsListModel</name>
    <message>
        <source>Begin Edit</source>
        <translation>Début de la modification</translation>
    </message>
</context>
<context>
    <name>KR::KrRecordedVideoList</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;enregistrement
%1&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected recordings?</source>
        <translation>Voulez-vous vraiment supprimer les enregistrements sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Voulez-vous partager l&apos;enregistrement dans cette réunion&#xa0;?</translation>
    </message>
    <message>
        <source>You can share this recorded session via the following link: %1

Copy the Link to the Clipboard?</source>
        <translation>Vous pouvez partager cette session enregistrée avec le lien suivant&#xa0;: %1

Copier le lien dans le presse-papiers&#xa0;?</translation>
    </message>
</context>
<context>
    <name>KR::KrSessionOptions</name>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Se déconnecter et appeler la salle sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Arrêter l&apos;assistance à distance</translation>
    </message>
    <message>
        <source>Click to Stop Remote Support</source>
        <translation>Cliquez pour arrêter l&apos;assistance à distance</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter once the meeting is locked.</source>
        <translation>Voulez-vous vraiment verrouiller cette réunion&#xa0;?  Toute personne déconnectée ne pourra plus y revenir une fois la réunion verrouillée.</translation>
    </message>
</context>
<context>
    <name>KR::KrViewer</name>
    <message>
        <source>%1% saturation </source>
        <translation>Saturation %1% </translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation>Mis à l&apos;échelle</translation>
    </message>
    <message>
        <source>View Locked</source>
        <translation>Vue verrouillée</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Show Scaled</source>
        <translation>Affichage mis à l&apos;échelle</translation>
    </message>
    <message>
        <source>View Unlocked</source>
        <translation>Vue déverrouillée</translation>
    </message>
    <message>
        <source>Play From Beginning</source>
        <translation>Lire depuis le début</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Play Duration</source>
        <translation>Durée de lecture</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Position de lecture</translation>
    </message>
</context>
<context>
    <name>KR::KrWebView</name>
    <message>
        <source>Web authentication failed. Cannot edit sessions.</source>
        <translation>Échec de l&apos;authentification web. Impossible de modifier les sessions.</translation>
    </message>
    <message>
        <source>Network Cache HTTP Directory (%1) was not cleared.</source>
        <translation>Le dossier du cache réseau HTTP (%1) n&apos;a pas été vidé.</translation>
    </message>
    <message>
        <source>Network Cache HTTPS Directory (%1) was not cleared.</source>
        <translation>Le dossier du cache réseau HTTPS (%1) n&apos;a pas été vidé.</translation>
    </message>
    <message>
        <source>Clear Network Cache</source>
        <translation>Vider le cache réseau</translation>
    </message>
</context>
<context>
    <name>KR::Login</name>
    <message>
        <source>Join a Meeting or
 Play a Recording</source>
        <translation>Rejoindre une réunion ou
 lire un enregistrement</translation>
    </message>
    <message>
        <source>New users, or to switch users, please close this window by clicking the &quot;Exit&quot; button below, and in Brevlow click &lt;br&gt;&lt;b&gt;&quot;TQ5 As Me&quot;&lt;/b&gt;</source>
        <translation>Pour un nouvel utilisateur, ou pour changer d&apos;utilisateur, fermez cette fenêtre en cliquant sur le bouton « Quitter » ci-dessous, puis dans Brevlow cliquez sur &lt;br&gt;&lt;b&gt;« TQ5 As Me »&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Auto-Login (Brevlow Users)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Connexion automatique (utilisateurs Brevlow)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Rejoindre la réunion</translation>
    </message>
    <message>
        <source>Test Setup</source>
        <translation>Tester la configuration</translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation>Informations de connexion</translation>
    </message>
    <message>
        <source>Invalid username or password on
%1</source>
        <translation>Nom d&apos;utilisateur ou mot de passe non valide sur
%1</translation>
    </message>
    <message>
        <source>You are logged out, server is set to
%1</source>
        <translation>Vous êtes déconnecté, le serveur est
%1</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Changer de serveur</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Server (Changing your server will log you out):</source>
        <translation>Serveur (changer de serveur vous déconnectera)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KR::PointerDialog</name>
    <message>
        <source>Pointers</source>
        <translation>Pointeurs</translation>
    </message>
    <message>
        <source>My Pointer</source>
        <translation>Mon pointeur</translation>
    </message>
    <message>
        <source>Click to Point</source>
        <translation>Cliquer pour pointer</translation>
    </message>
    <message>
        <source>Follows Mouse</source>
        <translation>Suit la souris</translation>
    </message>
    <message>
        <source>Guest Pointers</source>
        <translation>Pointeurs des invités</translation>
    </message>
    <message>
        <source>Visible to me</source>
        <translation>Visibles pour moi</translation>
    </message>
    <message>
        <source>Visible to others</source>
        <translation>Visibles pour les autres</translation>
    </message>
    <message>
        <source>Do not display names with Pointer</source>
        <translation>Ne pas afficher les noms avec le pointeur</translation>
    </message>
    <message>
        <source>Display names with Pointer</source>
        <translation>Afficher les noms avec le pointeur</translation>
    </message>
    <message>
        <source>Clear Pointers</source>
        <translation>Effacer les pointeurs</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Unlock Pointers</source>
        <translation>Déverrouiller les pointeurs</translation>
    </message>
    <message>
        <source>Lock Pointers</source>
        <translation>Verrouiller les pointeurs</translation>
    </message>
</context>
<context>
    <name>KR::RotateDialog</name>
    <message>
        <source>Custom Rotation</source>
        <translation>Rotation personnalisée</translation>
    </message>
    <message>
        <source>Angle (Degrees)</source>
        <translation>Angle (degrés)</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source> 90°</source>
        <translation> 90°</translation>
    </message>
    <message>
        <source> 180°</source>
        <translation> 180°</translation>
    </message>
    <message>
        <source>270°</source>
        <translation>270°</translation>
    </message>
    <message>
        <source>  359°</source>
        <translation>  359°</translation>
    </message>
    <message>
        <source>Hint: hold shift key to snap to 15° increments </source>
        <translation>Astuce&#xa0;: maintenez la touche Maj pour tourner par pas de 15° </translation>
    </message>
</context>
<context>
    <name>KR::ScreenCaptureWidget</name>
    <message>
        <source>Accept (Return)</source>
        <translation>Accepter (Entrée)</translation>
    </message>
    <message>
        <source>Cancel (Escape)</source>
        <translation>Annuler (Échap)</translation>
    </message>
    <message>
        <source>Save in new workbook (Shift + Return)</source>
        <translation>Enregistrer dans un nouveau classeur (Maj + Entrée)</translation>
    </message>
</context>
<context>
    <name>KR::ScreenRegionWidget</name>
    <message>
        <source>You are in a Full Screen default region.
To share this region, click the Start Sharing button.

To create your own region, first click the Remove All Regions button.</source>
        <translation>Vous êtes dans une région par défaut en plein écran.
Pour partager cette région, cliquez sur le bouton Démarrer le partage.

Pour créer votre propre région, cliquez d&apos;abord sur le bouton Supprimer toutes les régions.</translation>
    </message>
    <message>
        <source>Click and Drag to move a region.</source>
        <translation>Cliquez et faites glisser pour déplacer une région.</translation>
    </message>
    <message>
        <source>Click and Drag to create a region.</source>
        <translation>Cliquez et faites glisser pour créer une région.</translation>
    </message>
    <message>
        <source>

Right Click and Drag to create a hidden region.</source>
        <translation>

Clic droit et glisser pour créer une région masquée.</translation>
    </message>
</context>
<context>
    <name>KR::TextEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>Éditeur de texte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>KR::TextMiniToolbar</name>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <source>Bold (</source>
        <translation>Gras (</translation>
    </message>
    <message>
        <source>Italic (</source>
        <translation>Italique (</translation>
    </message>
    <message>
        <source>Underline (</source>
        <translation>Souligné (</translation>
    </message>
    <message>
        <source>Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button</source>
        <translation>Couleur de surlignage&#xa0;: pour changer de couleur, choisissez-en une dans la liste à côté du bouton Mode surligneur</translation>
    </message>
    <message>
        <source>Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it</source>
        <translation>Activer ou désactiver le mode surligneur&#xa0;: dans ce mode, vous pouvez sélectionner du texte en le faisant glisser pour le surligner</translation>
    </message>
    <message>
        <source>Text Formatting</source>
        <translation>Mise en forme du texte</translation>
    </message>
</context>
<context>
    <name>KR::TroubleShootingApi</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to dial %1. Dial now?</source>
        <translation>La page de dépannage demande d&apos;appeler %1. Appeler maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to record the network traffic of this computer. Start the capture?</source>
        <translation>La page de dépannage demande d&apos;enregistrer le trafic réseau de cet ordinateur. Démarrer la capture&#xa0;?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to send the last network capture to the service. Send it?</source>
        <translation>La page de dépannage demande d&apos;envoyer la dernière capture réseau au service. L&apos;envoyer&#xa0;?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to download the client&apos;s update. Download it?</source>
        <translation>La page de dépannage demande de télécharger la mise à jour du client. La télécharger&#xa0;?</translation>
    </message>
</context>
<context>
    <name>KR::UndoGroup</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
</context>
<context>
    <name>KR::UrlMiniToolbar</name>
    <message>
        <source>Launch For Everyone</source>
        <translation>Ouvrir pour tout le monde</translation>
    </message>
    <message>
        <source>Launch For Me</source>
        <translation>Ouvrir pour moi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>KR::WbImageUpload</name>
    <message>
        <source>Upload Failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>The image failed the upload to the server.</source>
        <translation>L&apos;envoi de l&apos;image vers le serveur a échoué.</translation>
    </message>
</context>
<context>
    <name>KR::WbPropertiesBar</name>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Rempli</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Pen line width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>Côtés :</translation>
    </message>
    <message>
        <source>Number of polygon&apos;s sides</source>
        <translation>Nombre de côtés du polygone</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Fill style</source>
        <translation>Style de remplissage</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Famille de police</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alignement :</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Justifié</translation>
    </message>
</context>
<context>
    <name>KR::WbYoutubeDownloader</name>
    <message>
        <source>Cannot get video id for %1</source>
        <translation>Impossible d&apos;obtenir l&apos;identifiant vidéo de %1</translation>
    </message>
    <message>
        <source>Error processing youtube information</source>
        <translation>Erreur lors du traitement des informations YouTube</translation>
    </message>
</context>
<context>
    <name>KR::WhiteBoardWindow</name>
    <message>
        <source>Not initialized</source>
        <translation>Non initialisé</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Whiteboard</source>
        <translation>&amp;Démarrer le partage du tableau blanc</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Meta+W</source>
        <translation>Meta+W</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Ctrl+Shift+v</source>
        <translation>Ctrl+Shift+v</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+n</source>
        <translation>Ctrl+Shift+n</translation>
    </message>
    <message>
        <source>Alt+p</source>
        <translation>Alt+p</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Pause Sharing Whiteboard</source>
        <translation>Suspendre le partage du tableau blanc</translation>
    </message>
    <message>
        <source>Pau&amp;se Sharing Whiteboard</source>
        <translation>&amp;Suspendre le partage du tableau blanc</translation>
    </message>
    <message>
        <source>Start Sharing Whiteboard</source>
        <translation>Démarrer le partage du tableau blanc</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Please upgrade your client and reconnect</source>
        <translation>Veuillez mettre à jour votre client et vous reconnecter</translation>
    </message>
    <message>
        <source>Client Not Compatible</source>
        <translation>Client non compatible</translation>
    </message>
    <message>
        <source>Cannot be presenter</source>
        <translation>Impossible de devenir présentateur</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Prendre la présentation</translation>
    </message>
    <message>
        <source>Take Pre&amp;sentation</source>
        <translation>Prendre la pré&amp;sentation</translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation>Saisir l&apos;URL</translation>
    </message>
    <message>
        <source>Enter Url:</source>
        <translation>Saisissez l&apos;URL&#xa0;:</translation>
    </message>
    <message>
        <source>Blank Image</source>
        <translation>Image vide</translation>
    </message>
    <message>
        <source>The image you captured is blank (all black).
If you believe this to be a problem, would you like to visit a webpage to help diagnose the issue?</source>
        <translation>L&apos;image capturée est vide (entièrement noire).
Si vous pensez qu&apos;il s&apos;agit d&apos;un problème, voulez-vous consulter une page web qui aide à le diagnostiquer&#xa0;?</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>The presenter asks to open this address:
%1

Open it?</source>
        <translation>Le présentateur demande d&apos;ouvrir cette adresse&#xa0;:
%1

L&apos;ouvrir&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot Paste</source>
        <translation>Impossible de coller</translation>
    </message>
    <message>
        <source>Cannot paste the information from the clipboard.</source>
        <translation>Impossible de coller les informations du presse-papiers.</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>This action will remove everything on the slide and cannot be undone.
Do you want to continue?</source>
        <translation>Cette action supprimera tout le contenu de la diapositive et ne peut pas être annulée.
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Confirmer l&apos;enregistrement</translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation> existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Error Saving Image</source>
        <translation>Erreur d&apos;enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>There was an error saving the slide as in the selected format.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement de la diapositive dans le format choisi.</translation>
    </message>
    <message>
        <source>Error Saving as PDF</source>
        <translation>Erreur d&apos;enregistrement en PDF</translation>
    </message>
    <message>
        <source> cannot be opened for writing.
Please ensure that the file is not already open.</source>
        <translation> ne peut pas être ouvert en écriture.
Vérifiez que le fichier n&apos;est pas déjà ouvert.</translation>
    </message>
    <message>
        <source> cannot be saved.
Please ensure that there is enough avaible disk space.</source>
        <translation> ne peut pas être enregistré.
Vérifiez qu&apos;il y a suffisamment d&apos;espace disque disponible.</translation>
    </message>
    <message>
        <source>Can&apos;t Print Workbook</source>
        <translation>Impossible d&apos;imprimer le classeur</translation>
    </message>
    <message>
        <source>You do not have permission to print this workbook.</source>
        <translation>Vous n&apos;êtes pas autorisé à imprimer ce classeur.</translation>
    </message>
    <message>
        <source>Temporary File</source>
        <translation>Fichier temporaire</translation>
    </message>
    <message>
        <source>Warning: This file is saved in a Temporary Directory. Please save to a different location.</source>
        <translation>Avertissement&#xa0;: ce fichier est enregistré dans un dossier temporaire. Veuillez l&apos;enregistrer à un autre emplacement.</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Enregistrer le document</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);;PDF files (*.pdf)</source>
        <translation>Fichiers Quillmark (*.krd);;Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation>Erreur de sauvegarde</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
Continue saving without a backup?</source>
        <translation>Impossible de sauvegarder le fichier avant l&apos;enregistrement.
Continuer l&apos;enregistrement sans sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>Échec de l&apos;enregistrement dans %1</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Ouvrir un document</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);; Quillmark backup files (*.bak)</source>
        <translation>Fichiers Quillmark (*.krd);; Fichiers de sauvegarde Quillmark (*.bak)</translation>
    </message>
    <message>
        <source>Autosave found.</source>
        <translation>Enregistrement automatique trouvé.</translation>
    </message>
    <message>
        <source>TQ5 detected a newer version of this workbook that was autosaved to: %1

Would you like to open the autosaved filed instead?</source>
        <translation>TQ5 a détecté une version plus récente de ce classeur, enregistrée automatiquement dans&#xa0;: %1

Voulez-vous plutôt ouvrir le fichier enregistré automatiquement&#xa0;?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information may be lost</source>
        <translation>Des informations peuvent être perdues</translation>
    </message>
    <message>
        <source>Compressing the workbook will remove some historical items to reduce the file size. Do you wish to continue?</source>
        <translation>La compression du classeur supprimera certains éléments de l&apos;historique afin de réduire la taille du fichier. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>The workbook needs to be saved before it can be compressed.

Do you wish to save it now and continue?</source>
        <translation>Le classeur doit être enregistré avant de pouvoir être compressé.

Voulez-vous l&apos;enregistrer maintenant et continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Compress And Save Document</source>
        <translation>Compresser et enregistrer le document</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd)</source>
        <translation>Fichiers Quillmark (*.krd)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</translation>
    </message>
    <message>
        <source>New Background Image</source>
        <translation>Nouvelle image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>There is no image in the clipboard to paste as the background.</source>
        <translation>Le presse-papiers ne contient aucune image à coller comme arrière-plan.</translation>
    </message>
    <message>
        <source>Load Image From URL</source>
        <translation>Charger une image depuis une URL</translation>
    </message>
    <message>
        <source>Enter the URL for the image.</source>
        <translation>Saisissez l&apos;URL de l&apos;image.</translation>
    </message>
    <message>
        <source>Only web addresses (http or https) without a user name can be loaded.</source>
        <translation>Seules les adresses web (http ou https) sans nom d&apos;utilisateur peuvent être chargées.</translation>
    </message>
    <message>
        <source>Download Image Error</source>
        <translation>Erreur de téléchargement de l&apos;image</translation>
    </message>
    <message>
        <source>Downloading image for background, error: %1</source>
        <translation>Téléchargement de l&apos;image d&apos;arrière-plan, erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redirect refused</source>
        <translation>Redirection refusée</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Trop de redirections</translation>
    </message>
    <message>
        <source>Downloading image by URL, error: %1</source>
        <translation>Téléchargement de l&apos;image par URL, erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid image file</source>
        <translation>Fichier image non valide</translation>
    </message>
    <message>
        <source>Download Image Test</source>
        <translation>Test de téléchargement d&apos;image</translation>
    </message>
    <message>
        <source>Downloading image by URL: SUCCESS</source>
        <translation>Téléchargement de l&apos;image par URL&#xa0;: RÉUSSI</translation>
    </message>
    <message>
        <source>Pointers Locked</source>
        <translation>Pointeurs verrouillés</translation>
    </message>
    <message>
        <source>Pointers Unlocked</source>
        <translation>Pointeurs déverrouillés</translation>
    </message>
    <message>
        <source>Take Presentation?</source>
        <translation>Prendre la présentation&#xa0;?</translation>
    </message>
    <message>
        <source>There is another user presenting.
Do you want to present instead?</source>
        <translation>Un autre utilisateur présente.
Voulez-vous présenter à sa place&#xa0;?</translation>
    </message>
    <message>
        <source>Re&amp;sume Sharing Whiteboard</source>
        <translation>Re&amp;prendre le partage du tableau blanc</translation>
    </message>
    <message>
        <source>Present First</source>
        <translation>Présentez d&apos;abord</translation>
    </message>
    <message>
        <source>Please start presenting the workbook before sharing a copy of a slide.</source>
        <translation>Veuillez commencer à présenter le classeur avant de partager une copie d&apos;une diapositive.</translation>
    </message>
    <message>
        <source>Markups*</source>
        <translation>Annotations*</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Diapositive partagée</translation>
    </message>
</context>
<context>
    <name>KR::Workbook</name>
    <message>
        <source>The BPMN slide &quot;%1&quot; holds a diagram, which workbook files and slide copies cannot keep. Remove the slide, or its diagram, and try again.</source>
        <translation>La diapositive BPMN « %1 » contient un diagramme, que les fichiers de classeur et les copies de diapositives ne peuvent pas conserver. Supprimez la diapositive ou son diagramme, puis réessayez.</translation>
    </message>
    <message>
        <source>Delete Slide</source>
        <translation>Supprimer la diapositive</translation>
    </message>
    <message>
        <source>Rename Slide</source>
        <translation>Renommer la diapositive</translation>
    </message>
    <message>
        <source>Duplicate Slide</source>
        <translation>Dupliquer la diapositive</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Diapositive partagée</translation>
    </message>
    <message>
        <source>Confirm resizing</source>
        <translation>Confirmer le redimensionnement</translation>
    </message>
    <message>
        <source>Some parts of the shapes on the slides will be hidden if the slides are resized.
Do you want to resize anyway?</source>
        <translation>Certaines parties des formes des diapositives seront masquées si les diapositives sont redimensionnées.
Voulez-vous quand même redimensionner&#xa0;?</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Erreur d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>Failed to save the slide</source>
        <translation>Échec de l&apos;enregistrement de la diapositive</translation>
    </message>
    <message>
        <source>Cannot undo</source>
        <translation>Annulation impossible</translation>
    </message>
    <message>
        <source>Deleting the slide cannot be undone.
Do you want to continue?</source>
        <translation>La suppression de la diapositive ne peut pas être annulée.
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>New Slide Name</source>
        <translation>Nouveau nom de la diapositive</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KR::WorkbookBar</name>
    <message>
        <source>Close workbook</source>
        <translation>Fermer le classeur</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbook is closed.
Do you want to save the workbook?</source>
        <translation>Toutes les modifications non enregistrées seront perdues si le classeur est fermé.
Voulez-vous enregistrer le classeur&#xa0;?</translation>
    </message>
</context>
<context>
    <name>KR::titlebar</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Kr</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No To All</source>
        <translation>Non pour tout</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt; 1 min</source>
        <translation>&lt; 1 min</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 mins %2</source>
        <translation>%1 min %2</translation>
    </message>
    <message>
        <source>%1 hours %2</source>
        <translation>%1 h %2</translation>
    </message>
    <message>
        <source>%1 days %2</source>
        <translation>%1 j %2</translation>
    </message>
</context>
<context>
    <name>KrAudioSliderItem</name>
    <message>
        <source>Volume Control</source>
        <translation>Réglage du volume</translation>
    </message>
</context>
<context>
    <name>KrConnection</name>
    <message>
        <source>Could not open %1 because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: il est peut-être déjà utilisé par une autre application ou les droits sur le fichier sont insuffisants.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Impossible d&apos;ouvrir %1 en écriture&#xa0;: il est peut-être déjà utilisé par une autre application ou les droits sur le fichier sont insuffisants.</translation>
    </message>
</context>
<context>
    <name>KrFileWriter</name>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>seuls %1 octets sur %2 ont atteint le disque</translation>
    </message>
    <message>
        <source>the file was not written whole</source>
        <translation>le fichier n&apos;a pas été écrit en entier</translation>
    </message>
</context>
<context>
    <name>KrMessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>No message specified</source>
        <translation>Aucun message indiqué</translation>
    </message>
</context>
<context>
    <name>KrMessageBoxDelayedAccept</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>No message text has been set</source>
        <translation>Aucun texte de message n&apos;a été défini</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>Avis important</translation>
    </message>
    <message>
        <source>OK (%1)</source>
        <translation>OK (%1)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KrProgressBar</name>
    <message>
        <source>Uploaded</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
</context>
<context>
    <name>KrProgressBarClass</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>na</source>
        <translation>na</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KrSplashScreen</name>
    <message>
        <source>Show At Start</source>
        <translation>Afficher au démarrage</translation>
    </message>
</context>
<context>
    <name>KrState</name>
    <message>
        <source>Clearing forced data server</source>
        <translation>Suppression du serveur de données imposé</translation>
    </message>
    <message>
        <source>Forcing all data calls to: %1</source>
        <translation>Tous les appels de données sont dirigés vers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clearing forced data guid</source>
        <translation>Suppression du GUID de données imposé</translation>
    </message>
    <message>
        <source>Forcing all data calls to session guid: %1</source>
        <translation>Tous les appels de données sont dirigés vers la session de GUID&#xa0;: %1</translation>
    </message>
    <message>
        <source>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Where options are:&lt;br /&gt;<byte value="xd"/>
%1</source>
        <translation>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Options possibles&#xa0;:&lt;br /&gt;<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The link asks for a brand that TQ4 does not have. Nothing was changed.</source>
        <translation>Le lien demande une marque que TQ4 ne possède pas. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>KrStateEngine</name>
    <message>
        <source>KrStateEngine not initialized properly</source>
        <translation>KrStateEngine n&apos;est pas correctement initialisé</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>KrStorageNotices</name>
    <message>
        <source>The folder %1 cannot be written (%2). The client goes on without keeping what belongs there.</source>
        <translation>Le dossier %1 n&apos;est pas accessible en écriture (%2). Le client continue sans conserver ce qui doit s&apos;y trouver.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space on it; until then the client keeps nothing more there.</source>
        <translation>Le disque est plein : %1 n&apos;a pas pu être écrit. Libérez de l&apos;espace ; d&apos;ici là, le client n&apos;y enregistre plus rien.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is a file, not a folder.</source>
        <translation>Aucun journal n&apos;est tenu : %1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>No log is kept: the folder %1 cannot be written (%2).</source>
        <translation>Aucun journal n&apos;est tenu : le dossier %1 n&apos;est pas accessible en écriture (%2).</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the file is not a settings file</source>
        <translation>le fichier n&apos;est pas un fichier de paramètres</translation>
    </message>
    <message>
        <source>Your settings could not be used (%1) and were reset to the defaults. The old file was kept as %2.</source>
        <translation>Vos paramètres n&apos;ont pas pu être utilisés (%1) et ont été réinitialisés aux valeurs par défaut. L&apos;ancien fichier a été conservé sous %2.</translation>
    </message>
    <message>
        <source>Your settings in %1 could not be used (%2); the client runs with the default settings.</source>
        <translation>Vos paramètres dans %1 n&apos;ont pas pu être utilisés (%2) ; le client fonctionne avec les paramètres par défaut.</translation>
    </message>
    <message>
        <source>a file is in its place</source>
        <translation>un fichier se trouve à sa place</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <translation>il ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 could not be saved (%2). The file as it was before is kept.</source>
        <translation>%1 n&apos;a pas pu être enregistré (%2). Le fichier est conservé tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Your settings file was damaged; what could be read of it is kept and the rest is back at the defaults. The damaged file was kept as %1.</source>
        <translation>Votre fichier de paramètres était endommagé ; ce qui a pu en être lu est conservé et le reste revient aux valeurs par défaut. Le fichier endommagé a été conservé sous %1.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
</context>
<context>
    <name>KrSystemTray</name>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Masquer</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Disconnect Myself</source>
        <translation>Me déconnecter</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Déconnecter tout le monde</translation>
    </message>
    <message>
        <source>&amp;Annotate</source>
        <translation>A&amp;nnoter</translation>
    </message>
    <message>
        <source>&amp;Start Presentation</source>
        <translation>&amp;Démarrer la présentation</translation>
    </message>
    <message>
        <source>&amp;Pause Presentation</source>
        <translation>&amp;Suspendre la présentation</translation>
    </message>
    <message>
        <source>&amp;Resume Presentation</source>
        <translation>Re&amp;prendre la présentation</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Host...</source>
        <translation>&amp;Organiser...</translation>
    </message>
    <message>
        <source>Connection timed out.</source>
        <translation>Délai de connexion dépassé.</translation>
    </message>
    <message>
        <source>No errors.</source>
        <translation>Aucune erreur.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Invalid access code.</source>
        <translation>Code d&apos;accès non valide.</translation>
    </message>
    <message>
        <source>Not logged in.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>Logged in from another location.</source>
        <translation>Connecté depuis un autre emplacement.</translation>
    </message>
    <message>
        <source>Logged in from the same location.</source>
        <translation>Connecté depuis le même emplacement.</translation>
    </message>
    <message>
        <source>Invalid account.</source>
        <translation>Compte non valide.</translation>
    </message>
    <message>
        <source>Server not available.</source>
        <translation>Serveur indisponible.</translation>
    </message>
    <message>
        <source>Invalid OTP.</source>
        <translation>Mot de passe à usage unique non valide.</translation>
    </message>
    <message>
        <source>Requires an active account.</source>
        <translation>Un compte actif est requis.</translation>
    </message>
    <message>
        <source>Too many concurrent sessions.</source>
        <translation>Trop de sessions simultanées.</translation>
    </message>
    <message>
        <source>Invalid session.</source>
        <translation>Session non valide.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Fichier introuvable ou vous n&apos;êtes pas le propriétaire du fichier.</translation>
    </message>
    <message>
        <source>Invalid parameter value.</source>
        <translation>Valeur de paramètre non valide.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Accès non autorisé en dehors des horaires prévus.</translation>
    </message>
    <message>
        <source>Not Allowed. Please confirm your login and access rights and try again.</source>
        <translation>Non autorisé. Veuillez vérifier votre identifiant et vos droits d&apos;accès, puis réessayer.</translation>
    </message>
    <message>
        <source>Access Denied. Please confirm your login and access rights and try again.</source>
        <translation>Accès refusé. Veuillez vérifier votre identifiant et vos droits d&apos;accès, puis réessayer.</translation>
    </message>
    <message>
        <source>Invalid recording cannot be played back.</source>
        <translation>Enregistrement non valide&#xa0;: lecture impossible.</translation>
    </message>
    <message>
        <source>Invalid Credentials.  Please enter your username and password again.</source>
        <translation>Identifiants non valides.  Veuillez saisir à nouveau votre nom d&apos;utilisateur et votre mot de passe.</translation>
    </message>
</context>
<context>
    <name>KrTextBrowser</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Save to File...</source>
        <translation>Enregistrer dans un fichier...</translation>
    </message>
    <message>
        <source>Save Selection to File...</source>
        <translation>Enregistrer la sélection dans un fichier...</translation>
    </message>
    <message>
        <source>Print Chat</source>
        <translation>Imprimer la discussion</translation>
    </message>
    <message>
        <source>Text Only (*.txt)</source>
        <translation>Texte seul (*.txt)</translation>
    </message>
    <message>
        <source>HTML version (*.htm *.html)</source>
        <translation>Version HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>PDF version (*.pdf)</source>
        <translation>Version PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Options du texte</translation>
    </message>
</context>
<context>
    <name>KrUpdater</name>
    <message>
        <source>New Update Available</source>
        <translation>Nouvelle mise à jour disponible</translation>
    </message>
    <message>
        <source>Click here to download %1 version %2</source>
        <translation>Cliquez ici pour télécharger %1 version %2</translation>
    </message>
    <message>
        <source>You have the latest version of</source>
        <translation>Vous avez la dernière version de</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>Dernière version</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>Votre version</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Numéro de version</translation>
    </message>
    <message>
        <source>Version To Appear As:</source>
        <translation>Version à afficher&#xa0;:</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Veuillez réessayer</translation>
    </message>
</context>
<context>
    <name>KrWebEngine</name>
    <message>
        <source>This page cannot be shown: a part of the client that shows web pages is missing or damaged. Installing the client again may repair it.</source>
        <translation>Cette page ne peut pas être affichée : un composant du client qui affiche les pages web est absent ou endommagé. Réinstaller le client peut résoudre le problème.</translation>
    </message>
</context>
<context>
    <name>KrWindowManager</name>
    <message>
        <source>Add Room</source>
        <translation>Ajouter une salle</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Rejoindre une réunion</translation>
    </message>
    <message>
        <source>Join another meeting...</source>
        <translation>Rejoindre une autre réunion...</translation>
    </message>
    <message>
        <source>Play a Recording...</source>
        <translation>Lire un enregistrement...</translation>
    </message>
    <message>
        <source>%1 (%2 - With VoIP)</source>
        <translation>%1 (%2 - avec VoIP)</translation>
    </message>
    <message>
        <source>%1 (%2 - Without VoIP)</source>
        <translation>%1 (%2 - sans VoIP)</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Se déconnecter et appeler la salle sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>Presenter: %1</source>
        <translation>Présentateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Revoke Presenter Rights</source>
        <translation>Retirer les droits de présentateur</translation>
    </message>
    <message>
        <source>Presenter: None</source>
        <translation>Présentateur&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Change Presenter</source>
        <translation>Changer de présentateur</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Arrêter de présenter</translation>
    </message>
    <message>
        <source>Show Board</source>
        <translation>Afficher le tableau</translation>
    </message>
    <message>
        <source>Stop Presenting Board</source>
        <translation>Arrêter de présenter le tableau</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Réglage du volume</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>Couper le micro de tous les participants</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>Rétablir le micro de tous les participants</translation>
    </message>
    <message>
        <source>Presentation Capture Success</source>
        <translation>Capture de la présentation réussie</translation>
    </message>
    <message>
        <source>Presentation Capture Failed</source>
        <translation>Échec de la capture de la présentation</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation area has been saved to %1</source>
        <translation>Une capture d&apos;écran de la zone de présentation a été enregistrée dans %1</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation could not be saved to %1</source>
        <translation>Impossible d&apos;enregistrer une capture d&apos;écran de la présentation dans %1</translation>
    </message>
    <message>
        <source>Host a Meeting...</source>
        <translation>Animer une réunion...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>Modifier la réunion...</translation>
    </message>
    <message>
        <source>Invite Others...</source>
        <translation>Inviter d&apos;autres personnes...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>Mes réunions</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Vidéos tutorielles</translation>
    </message>
</context>
<context>
    <name>LocalSendingView</name>
    <message>
        <source>You are not presenting</source>
        <translation>Vous ne présentez pas</translation>
    </message>
    <message>
        <source>How your shared session looks on other computers</source>
        <translation>Aspect de votre session partagée sur les autres ordinateurs</translation>
    </message>
    <message>
        <source>Auto View Snapshots</source>
        <translation>Instantanés automatiques</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Uploading logs</source>
        <translation>Envoi des journaux</translation>
    </message>
</context>
<context>
    <name>LogWindowClass</name>
    <message>
        <source>Log Window</source>
        <translation>Fenêtre des journaux</translation>
    </message>
    <message>
        <source>Reset Logs</source>
        <translation>Réinitialiser les journaux</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login Information</source>
        <translation>Informations de connexion</translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation>Nom d&apos;utilisateur ou mot de passe non valide</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Username...</source>
        <translation>Nom d&apos;utilisateur...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Mot de passe...</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Effacer le compte</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Changer de serveur</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Assistant de réglage audio</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Rejoindre une réunion</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>Access Code...</source>
        <translation>Code d&apos;accès...</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>Nom...</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Email...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Test My Setup</source>
        <translation>Tester ma configuration</translation>
    </message>
    <message>
        <source>Play Instructions Recording</source>
        <translation>Lire l&apos;enregistrement d&apos;instructions</translation>
    </message>
    <message>
        <source>Run Audio Tuning Wizard</source>
        <translation>Lancer l&apos;assistant de réglage audio</translation>
    </message>
    <message>
        <source>Auto-Login (Brevlow Users)</source>
        <translation>Connexion automatique (utilisateurs Brevlow)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Brevlow click&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Pour un nouvel utilisateur, ou pour changer d&apos;utilisateur, fermez cette fenêtre en cliquant sur le bouton &amp;quot;Quitter&amp;quot; ci-dessous, puis dans Brevlow cliquez sur&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Join A Meeting/
Play Recording</source>
        <translation>Rejoindre une réunion/
Lire un enregistrement</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Mode hors ligne</translation>
    </message>
</context>
<context>
    <name>MainScene</name>
    <message>
        <source>Error loading QML</source>
        <translation>Erreur de chargement du QML</translation>
    </message>
</context>
<context>
    <name>MeetingCallWindowHost</name>
    <message>
        <source>Meeting Not Answering</source>
        <translation>La réunion ne répond pas</translation>
    </message>
    <message>
        <source>The meeting is not answering. What you send now reaches the others once it answers again.</source>
        <translation>La réunion ne répond pas. Ce que vous envoyez maintenant parviendra aux autres dès qu&apos;elle répondra de nouveau.</translation>
    </message>
</context>
<context>
    <name>MeetingRoster</name>
    <message>
        <source>at</source>
        <translation>à</translation>
    </message>
    <message>
        <source>in</source>
        <translation>dans</translation>
    </message>
</context>
<context>
    <name>ModerationController</name>
    <message>
        <source>Hand Raised</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Hand Lowered</source>
        <translation>Main baissée</translation>
    </message>
    <message>
        <source>Click to grant/revoke privilege</source>
        <translation>Cliquez pour accorder/retirer le privilège</translation>
    </message>
    <message>
        <source> (Mod)</source>
        <translation> (Mod.)</translation>
    </message>
</context>
<context>
    <name>Movie</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Download aborted - couldn&apos;t retrieve information from server</source>
        <translation>Téléchargement interrompu&#xa0;: impossible d&apos;obtenir les informations du serveur</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Voice disabled for this call</source>
        <translation>Voix désactivée pour cet appel</translation>
    </message>
    <message>
        <source>Auto-accept Support, remote-control and presentation requests</source>
        <translation>Accepter automatiquement les demandes d&apos;assistance, de contrôle à distance et de présentation</translation>
    </message>
    <message>
        <source>Minimize TQ4 on startup</source>
        <translation>Réduire TQ4 au démarrage</translation>
    </message>
    <message>
        <source>Auto-share Desktop if you are the host (keeps setting)</source>
        <translation>Partager automatiquement le bureau si vous êtes l&apos;organisateur (conserve le réglage)</translation>
    </message>
    <message>
        <source>Do not auto-share Desktop (keeps setting)</source>
        <translation>Ne pas partager automatiquement le bureau (conserve le réglage)</translation>
    </message>
    <message>
        <source>Reconnect on disconnect even if good disconnect</source>
        <translation>Se reconnecter après une déconnexion, même normale</translation>
    </message>
    <message>
        <source>A link or another program asks to change how TQ4 works:</source>
        <translation>Un lien ou un autre programme demande de modifier le fonctionnement de TQ4&#xa0;:</translation>
    </message>
    <message>
        <source>Allow this?</source>
        <translation>Autoriser&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ParticipantListDockWidget</name>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>%1: %2 Total</source>
        <translation>%1&#xa0;: %2 au total</translation>
    </message>
    <message>
        <source>%1 in Presentation</source>
        <translation>%1 dans la présentation</translation>
    </message>
    <message>
        <source>%1 on Voice Bridge</source>
        <translation>%1 sur le pont audio</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>Participant Options</source>
        <translation>Options du participant</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Baisser la main</translation>
    </message>
    <message>
        <source>Done Speaking</source>
        <translation>Fin de la prise de parole</translation>
    </message>
    <message>
        <source>Unmute Mic</source>
        <translation>Rétablir le micro</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>Open Mic</source>
        <translation>Ouvrir le micro</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>Lever la main</translation>
    </message>
    <message>
        <source>Grant Control</source>
        <translation>Accorder le contrôle</translation>
    </message>
    <message>
        <source>Revoke Control</source>
        <translation>Retirer le contrôle</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Arrêter de présenter</translation>
    </message>
    <message>
        <source>Make Presenter</source>
        <translation>Nommer présentateur</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Arrêter l&apos;assistance à distance</translation>
    </message>
    <message>
        <source>Provide Remote Support</source>
        <translation>Fournir une assistance à distance</translation>
    </message>
    <message>
        <source>Revoke Moderator Rights</source>
        <translation>Retirer les droits de modérateur</translation>
    </message>
    <message>
        <source>Grant Moderator Rights</source>
        <translation>Accorder les droits de modérateur</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by Role</source>
        <translation>Trier par rôle</translation>
    </message>
    <message>
        <source>Sort by Arrival</source>
        <translation>Trier par arrivée</translation>
    </message>
    <message>
        <source>%1 (me)</source>
        <extracomment>The local participant&apos;s information; %1 is the quoted display name.</extracomment>
        <translation>%1 (moi)</translation>
    </message>
</context>
<context>
    <name>PresentationOptionsWidget</name>
    <message>
        <source>Share Screen Settings</source>
        <translation>Paramètres du partage d&apos;écran</translation>
    </message>
    <message>
        <source>Screen Sharing</source>
        <translation>Partage d&apos;écran</translation>
    </message>
    <message>
        <source>Current Time: %1</source>
        <translation>Heure actuelle : %1</translation>
    </message>
</context>
<context>
    <name>ProxyLoginDialogClass</name>
    <message>
        <source>Web Proxy Login</source>
        <translation>Connexion au proxy web</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>&amp;Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>Mot de &amp;passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Uploading Images</source>
        <translation>Envoi des images</translation>
    </message>
    <message>
        <source>Uploading Whiteboard Images, please wait...</source>
        <translation>Envoi des images du tableau blanc, veuillez patienter...</translation>
    </message>
    <message>
        <source>Set slide&apos;s background</source>
        <translation>Définir l&apos;arrière-plan de la diapositive</translation>
    </message>
    <message>
        <source>Set slide&apos;s backgroundStyle</source>
        <translation>Définir le style d&apos;arrière-plan de la diapositive</translation>
    </message>
    <message>
        <source>Set document&apos;s rect</source>
        <translation>Définir le cadre du document</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Commande inconnue</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Diapositive trop petite</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>Le contenu collé est plus grand que la diapositive.
Voulez-vous redimensionner la diapositive pour l&apos;adapter au contenu
ou mettre le contenu à l&apos;échelle de la diapositive&#xa0;?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Redimensionner la diapositive</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Mettre le contenu à l&apos;échelle</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Double-cliquez pour modifier</translation>
    </message>
    <message>
        <source>
Ctrl click to open URL link for everyone</source>
        <translation>
Ctrl+clic pour ouvrir le lien URL pour tout le monde</translation>
    </message>
    <message>
        <source>The target file isn&apos;t in the correct format</source>
        <translation>Le fichier cible n&apos;est pas au bon format</translation>
    </message>
    <message>
        <source>There is no workbook to save</source>
        <translation>Il n&apos;y a aucun classeur à enregistrer</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is no whiteboard to open %1 in</source>
        <translation>Aucun tableau blanc dans lequel ouvrir %1</translation>
    </message>
    <message>
        <source>the file holds no workbook</source>
        <translation>le fichier ne contient aucun classeur</translation>
    </message>
    <message>
        <source>Pictures left out</source>
        <translation>Images omises</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of %1 were left out: the workbook&apos;s pictures would take more memory than a workbook may use.</source>
        <translation>
            <numerusform>%n image de %1 a été omise&#xa0;: les images du classeur occuperaient plus de mémoire qu&apos;un classeur ne peut en utiliser.</numerusform>
            <numerusform>%n images de %1 ont été omises&#xa0;: les images du classeur occuperaient plus de mémoire qu&apos;un classeur ne peut en utiliser.</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable at byte %1</source>
        <translation>illisible à l&apos;octet %1</translation>
    </message>
    <message>
        <source>the file ends inside a message header</source>
        <translation>le fichier se termine au milieu d&apos;un en-tête de message</translation>
    </message>
    <message>
        <source>a message at byte %1 is empty</source>
        <translation>un message à l&apos;octet %1 est vide</translation>
    </message>
    <message>
        <source>a message at byte %1 claims %2 bytes, %3 are left</source>
        <translation>un message à l&apos;octet %1 annonce %2 octets, il en reste %3</translation>
    </message>
    <message>
        <source>the file does not start with the workbook info</source>
        <translation>le fichier ne commence pas par les informations du classeur</translation>
    </message>
    <message>
        <source>more than %1 slides</source>
        <translation>plus de %1 diapositives</translation>
    </message>
</context>
<context>
    <name>RecordedDockWidget</name>
    <message>
        <source>Please finish Account Setup to see your Recordings.</source>
        <translation>Veuillez terminer la configuration du compte pour voir vos enregistrements.</translation>
    </message>
</context>
<context>
    <name>RecordedTableView</name>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Double-Click to Play the Recording,
 Right-Click for more Options
</source>
        <translation>Double-cliquez pour lire l&apos;enregistrement,
 clic droit pour plus d&apos;options
</translation>
    </message>
    <message>
        <source>Press Enter to Play the Recording,
 Alt-Enter for more Options
</source>
        <translation>Appuyez sur Entrée pour lire l&apos;enregistrement,
 Alt+Entrée pour plus d&apos;options
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Play %1 (use VoIP for me)</source>
        <translation>Lire %1 (utiliser la VoIP pour moi)</translation>
    </message>
    <message>
        <source>Play %1 (disable VoIP for me)</source>
        <translation>Lire %1 (désactiver la VoIP pour moi)</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Lire %1</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Renommer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>Trier par description</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Trier par numéro</translation>
    </message>
    <message>
        <source>Sort by Duration</source>
        <translation>Trier par durée</translation>
    </message>
    <message>
        <source>Sort by Date Created</source>
        <translation>Trier par date de création</translation>
    </message>
</context>
<context>
    <name>RecordingsDockBase</name>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;enregistrement %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Toolbar Settings</source>
        <translation>Paramètres des barres d&apos;outils</translation>
    </message>
    <message>
        <source>Reset Color Toolbar to Default Colors</source>
        <translation>Rétablir les couleurs par défaut de la barre des couleurs</translation>
    </message>
    <message>
        <source>Reset Highlighter Toolbar to Default Colors</source>
        <translation>Rétablir les couleurs par défaut de la barre du surligneur</translation>
    </message>
    <message>
        <source>Reset Tools Toolbar to Default Tools Settings</source>
        <translation>Rétablir les réglages par défaut de la barre des outils</translation>
    </message>
    <message>
        <source>Toolbar Locations</source>
        <translation>Emplacement des barres d&apos;outils</translation>
    </message>
    <message>
        <source>Reset All to Default Locations</source>
        <translation>Rétablir tous les emplacements par défaut</translation>
    </message>
    <message>
        <source>Reset All to Default Colors, Settings and Locations</source>
        <translation>Rétablir toutes les couleurs, réglages et emplacements par défaut</translation>
    </message>
</context>
<context>
    <name>ResizeCanvasDialog</name>
    <message>
        <source>Resize Canvas</source>
        <translation>Redimensionner le canevas</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Fit to Whiteboard Contents</source>
        <translation>Ajuster au contenu du tableau blanc</translation>
    </message>
    <message>
        <source>By Percentage:</source>
        <translation>En pourcentage&#xa0;:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>By Size:</source>
        <translation>Par taille&#xa0;:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Apply to All Slides</source>
        <translation>Appliquer à toutes les diapositives</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>Original Size:</source>
        <translation>Taille d&apos;origine&#xa0;:</translation>
    </message>
    <message>
        <source>New Size:</source>
        <translation>Nouvelle taille&#xa0;:</translation>
    </message>
    <message>
        <source>Default Size:</source>
        <translation>Taille par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Default canvas size set to </source>
        <translation>Taille par défaut du canevas définie à </translation>
    </message>
</context>
<context>
    <name>RightsController</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Make %1 the presenter</source>
        <translation>Nommer %1 présentateur</translation>
    </message>
    <message>
        <source>Allow %1 to provide you with remote support?</source>
        <translation>Autoriser %1 à vous fournir une assistance à distance&#xa0;?</translation>
    </message>
    <message>
        <source>Playback In Progress</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Présentateur</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Lecture arrêtée</translation>
    </message>
    <message>
        <source>Not Presenter</source>
        <translation>Pas présentateur</translation>
    </message>
    <message>
        <source>Waiting for Remote PIN to be entered by %1. Press Ok to Accept Remote Support without PIN.</source>
        <translation>En attente de la saisie du PIN à distance par %1. Cliquez sur OK pour accepter l&apos;assistance à distance sans PIN.</translation>
    </message>
    <message>
        <source>Grant remote control to &apos;%1&apos;?</source>
        <translation>Accorder le contrôle à distance à « %1 »&#xa0;?</translation>
    </message>
    <message>
        <source>You are now doing remote control</source>
        <translation>Vous contrôlez maintenant à distance</translation>
    </message>
    <message>
        <source>Remote control was terminated</source>
        <translation>Le contrôle à distance a pris fin</translation>
    </message>
    <message>
        <source>Provide remote support to %1</source>
        <translation>Fournir une assistance à distance à %1</translation>
    </message>
    <message>
        <source>Allow %1 Whiteboard Sharing</source>
        <translation>Autoriser %1 à partager le tableau blanc</translation>
    </message>
    <message>
        <source>Request presentation?</source>
        <translation>Demander la présentation&#xa0;?</translation>
    </message>
    <message>
        <source>Take presentation rights?</source>
        <translation>Prendre les droits de présentation&#xa0;?</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>Afficher la p&amp;résentation</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>Masquer la p&amp;résentation</translation>
    </message>
    <message>
        <source>Remote Support</source>
        <translation>Assistance à distance</translation>
    </message>
    <message>
        <source>Automatic Remote Support</source>
        <translation>Assistance à distance automatique</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to re-enter once the session is locked.</source>
        <translation>Voulez-vous vraiment verrouiller cette session&#xa0;?  Toute personne déconnectée ne pourra plus y revenir une fois la session verrouillée.</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Déverrou&amp;iller la réunion</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>&amp;Verrouiller la réunion</translation>
    </message>
</context>
<context>
    <name>RightsWindowHost</name>
    <message>
        <source>Enter Access Code for automatic shared support:
 (Supplied by the person providing you support.)</source>
        <translation>Saisissez le code d&apos;accès pour l&apos;assistance partagée automatique&#xa0;:
 (Fourni par la personne qui vous assiste.)</translation>
    </message>
    <message>
        <source>Please select a 4 (or more) digit PIN:
 (Remember to give the PIN to the person providing you
 support to authorize access to your computer.)</source>
        <translation>Choisissez un PIN de 4 chiffres (ou plus)&#xa0;:
 (Pensez à donner le PIN à la personne qui vous
 assiste pour autoriser l&apos;accès à votre ordinateur.)</translation>
    </message>
    <message>
        <source>Automatic Remote Support Mode</source>
        <translation>Mode d&apos;assistance à distance automatique</translation>
    </message>
    <message>
        <source>While in this mode all requests for Remote Support will be automatically accepted. Click below to exit.</source>
        <translation>Dans ce mode, toutes les demandes d&apos;assistance à distance sont acceptées automatiquement. Cliquez ci-dessous pour quitter ce mode.</translation>
    </message>
    <message>
        <source>Exit Automatic Remote Support Mode</source>
        <translation>Quitter le mode d&apos;assistance à distance automatique</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>New Meeting</source>
        <translation>Nouvelle réunion</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Access Code will be generated by the server.</source>
        <translation>Le code d&apos;accès sera généré par le serveur.</translation>
    </message>
    <message>
        <source>Please enter a session name.</source>
        <translation>Veuillez saisir un nom de session.</translation>
    </message>
    <message>
        <source>Please provide a dial-in number.</source>
        <translation>Veuillez indiquer un numéro d&apos;appel.</translation>
    </message>
    <message>
        <source>Please select &quot;Standard&quot;, &quot;Toll Free&quot; or both to &quot;Allow participants to join by telephone&quot;.</source>
        <translation>Veuillez choisir « Standard », « Numéro gratuit » ou les deux pour « Autoriser les participants à rejoindre par téléphone ».</translation>
    </message>
    <message>
        <source>Please select phone or VoIP access for &quot;Dunmere Teleconferencing Services&quot;.</source>
        <translation>Veuillez choisir l&apos;accès par téléphone ou par VoIP pour « Dunmere Teleconferencing Services ».</translation>
    </message>
    <message>
        <source>Moderator PIN must be 4 digits long.</source>
        <translation>Le PIN du modérateur doit comporter 4 chiffres.</translation>
    </message>
</context>
<context>
    <name>SessionClass</name>
    <message>
        <source>Session Information</source>
        <translation>Informations sur la session</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nom de la session</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>    Guest Options    </source>
        <translation>    Options des invités    </translation>
    </message>
    <message>
        <source>Allow Guests to See the Participant List</source>
        <translation>Autoriser les invités à voir la liste des participants</translation>
    </message>
    <message>
        <source>Allow Guests to Send Public Chat to All Participants</source>
        <translation>Autoriser les invités à envoyer des messages publics à tous les participants</translation>
    </message>
    <message>
        <source>Allow Guests to Send Private Chat to Other Guests</source>
        <translation>Autoriser les invités à envoyer des messages privés aux autres invités</translation>
    </message>
    <message>
        <source>Note: Guests can Always Send Private Chat to All Moderators</source>
        <translation>Remarque&#xa0;: les invités peuvent toujours envoyer des messages privés à tous les modérateurs</translation>
    </message>
    <message>
        <source>    Voice Teleconferencing Options    </source>
        <translation>    Options de téléconférence vocale    </translation>
    </message>
    <message>
        <source>No Voice Services</source>
        <translation>Aucun service vocal</translation>
    </message>
    <message>
        <source>Dunmere Teleconferencing Services</source>
        <translation>Dunmere Teleconferencing Services</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Telephone</source>
        <translation>Autoriser les participants à rejoindre par téléphone</translation>
    </message>
    <message>
        <source>4 Digit Number</source>
        <translation>Numéro à 4 chiffres</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Toll Free *</source>
        <translation>Numéro gratuit *</translation>
    </message>
    <message>
        <source>* Requires Account Activation</source>
        <translation>* Activation du compte requise</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Computer-Phone (VoIP) **</source>
        <translation>Autoriser les participants à rejoindre par téléphone sur ordinateur (VoIP) **</translation>
    </message>
    <message>
        <source>Participants will be able to talk using the TQ5 program or the Dunmere browser plugin.</source>
        <translation>Les participants pourront parler avec le programme TQ5 ou le module Dunmere du navigateur.</translation>
    </message>
    <message>
        <source>** Requires Premium Account</source>
        <translation>** Compte Premium requis</translation>
    </message>
    <message>
        <source>Let Guests Know How Many Participants are Present on Entry</source>
        <translation>Indiquer aux invités combien de participants sont présents à leur arrivée</translation>
    </message>
    <message>
        <source>Mute Guests when they Join</source>
        <translation>Couper le micro des invités à leur arrivée</translation>
    </message>
    <message>
        <source>Allow Guests to UnMute Themselves</source>
        <translation>Autoriser les invités à rétablir leur micro</translation>
    </message>
    <message>
        <source>Silence All Chimes and Notifications</source>
        <translation>Désactiver tous les sons et notifications</translation>
    </message>
    <message>
        <source>Disconnect Everyone When the Last Moderator Leaves</source>
        <translation>Déconnecter tout le monde quand le dernier modérateur part</translation>
    </message>
    <message>
        <source>Note: The Session will not Start until a Moderator is Present</source>
        <translation>Remarque&#xa0;: la session ne démarrera qu&apos;en présence d&apos;un modérateur</translation>
    </message>
    <message>
        <source>Use My Own Teleconferencing Service</source>
        <translation>Utiliser mon propre service de téléconférence</translation>
    </message>
    <message>
        <source>Dial-In Number</source>
        <translation>Numéro d&apos;appel</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>PIN du modérateur</translation>
    </message>
    <message>
        <source>Guest PIN</source>
        <translation>PIN des invités</translation>
    </message>
</context>
<context>
    <name>SessionListDockWidget</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Voulez-vous vraiment supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Please finish Account Setup to see your Sessions.</source>
        <translation>Veuillez terminer la configuration du compte pour voir vos sessions.</translation>
    </message>
    <message>
        <source>Please create your first Session.</source>
        <translation>Veuillez créer votre première session.</translation>
    </message>
</context>
<context>
    <name>SessionTableView</name>
    <message>
        <source>Double-Click to Host the Session,
 Right-Click for more Options
</source>
        <translation>Double-cliquez pour organiser la session,
 clic droit pour plus d&apos;options
</translation>
    </message>
    <message>
        <source>Press Enter to Host the Session,
 Alt-Enter for more Options
</source>
        <translation>Appuyez sur Entrée pour organiser la session,
 Alt+Entrée pour plus d&apos;options
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Host %1 (use VoIP for me)</source>
        <translation>Organiser %1 (utiliser la VoIP pour moi)</translation>
    </message>
    <message>
        <source>Host %1 (disable VoIP for me)</source>
        <translation>Organiser %1 (désactiver la VoIP pour moi)</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>Organiser %1</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Modifier les détails</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Inviter d&apos;autres personnes</translation>
    </message>
    <message>
        <source>Delete Meeting</source>
        <translation>Supprimer la réunion</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Rejoindre %1</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Trier par numéro</translation>
    </message>
    <message>
        <source>Host a Meeting</source>
        <translation>Organiser une réunion</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Rejoindre une réunion</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>Ajouter une nouvelle réunion</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Do not change the Authentication Server unless directed to by your service provider.</source>
        <translation>Ne modifiez le serveur d&apos;authentification que si votre fournisseur de services vous le demande.</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Configuration du compte</translation>
    </message>
    <message>
        <source>You must validate your account first. Validate now?</source>
        <translation>Vous devez d&apos;abord valider votre compte. Le valider maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>You must test your network settings first. Test now?</source>
        <translation>Vous devez d&apos;abord tester vos paramètres réseau. Les tester maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Replace the stored account with the account configured by the server &apos;%1&apos;?</source>
        <translation>Remplacer le compte enregistré par le compte configuré par le serveur « %1 »&#xa0;?</translation>
    </message>
    <message>
        <source>Could Not Connect to Server</source>
        <translation>Impossible de se connecter au serveur</translation>
    </message>
    <message>
        <source>You may be offline or blocked by a firewall or content filter.</source>
        <translation>Vous êtes peut-être hors ligne ou bloqué par un pare-feu ou un filtre de contenu.</translation>
    </message>
    <message>
        <source>Invalid User Name or Password</source>
        <translation>Nom d&apos;utilisateur ou mot de passe non valide</translation>
    </message>
    <message>
        <source>Invalid Credentials. Please enter your User Name and Password again.</source>
        <translation>Identifiants non valides. Veuillez saisir à nouveau votre nom d&apos;utilisateur et votre mot de passe.</translation>
    </message>
    <message>
        <source>Your login information was validated</source>
        <translation>Vos informations de connexion ont été validées</translation>
    </message>
    <message>
        <source>  *[Installed: %1 %2] </source>
        <translation>  *[Installé&#xa0;: %1 %2] </translation>
    </message>
    <message>
        <source>Your connection was successful</source>
        <translation>Votre connexion a réussi</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test</source>
        <translation>Échec du test de connectivité initial</translation>
    </message>
    <message>
        <source>Audio Output (%1ms jitter buffer)</source>
        <translation>Sortie audio (tampon de gigue de %1 ms)</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>No sound control panel is installed. Install &quot;pavucontrol&quot; to choose and test the sound devices.</source>
        <translation>Aucun panneau de configuration du son n&apos;est installé. Installez « pavucontrol » pour choisir et tester les périphériques audio.</translation>
    </message>
    <message>
        <source>(%1ms)</source>
        <translation>(%1ms)</translation>
    </message>
    <message>
        <source>Log Details (Restart Required)</source>
        <translation>Détails du journal (redémarrage requis)</translation>
    </message>
    <message>
        <source>Default Account</source>
        <translation>Compte par défaut</translation>
    </message>
    <message>
        <source>Unknown Account</source>
        <translation>Compte inconnu</translation>
    </message>
    <message>
        <source>This option allows you to quickly switch between accounts without a password.  <byte value="xd"/>
<byte value="xd"/>
- Do not use on a public computer.  <byte value="xd"/>
- Only use on a private secure computer.  <byte value="xd"/>
- To disable this option, you need to uninstall and reinstall this client software.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Cette option vous permet de passer rapidement d&apos;un compte à l&apos;autre sans mot de passe.  <byte value="xd"/>
<byte value="xd"/>
- Ne l&apos;utilisez pas sur un ordinateur public.  <byte value="xd"/>
- Utilisez-la uniquement sur un ordinateur privé et sécurisé.  <byte value="xd"/>
- Pour désactiver cette option, vous devez désinstaller puis réinstaller ce logiciel client.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Compte %1</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; Account Profile?</source>
        <translation>Supprimer le profil de compte « %1 »&#xa0;?</translation>
    </message>
    <message>
        <source>Account Profile</source>
        <translation>Profil de compte</translation>
    </message>
</context>
<context>
    <name>SetupClass</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Do Not Automatically Check for New Releases</source>
        <translation>Ne pas rechercher automatiquement les nouvelles versions</translation>
    </message>
    <message>
        <source>Automatically Check for New Stable Releases</source>
        <translation>Rechercher automatiquement les nouvelles versions stables</translation>
    </message>
    <message>
        <source>Automatically Check for New Development Releases</source>
        <translation>Rechercher automatiquement les nouvelles versions de développement</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>Détails du journal</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Error Reporting</source>
        <translation>Rapports d&apos;erreurs</translation>
    </message>
    <message>
        <source>Disable Crash Dump Collection and Watchdog</source>
        <translation>Désactiver la collecte des rapports de plantage et le chien de garde</translation>
    </message>
    <message>
        <source>Enable Crash Dump Collection and Watchdog</source>
        <translation>Activer la collecte des rapports de plantage et le chien de garde</translation>
    </message>
    <message>
        <source>CallerID Lookup URL</source>
        <translation>URL de recherche de l&apos;appelant</translation>
    </message>
    <message>
        <source>Quick Access URL (ALT PAUSE)</source>
        <translation>URL d&apos;accès rapide (ALT PAUSE)</translation>
    </message>
    <message>
        <source>    Startup Options    </source>
        <translation>    Options de démarrage    </translation>
    </message>
    <message>
        <source>Start Application Automatically</source>
        <translation>Démarrer l&apos;application automatiquement</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>    Shutdown Options    </source>
        <translation>    Options d&apos;arrêt    </translation>
    </message>
    <message>
        <source>Exit button Closes TQ5 and its Tray Icon</source>
        <translation>Le bouton Quitter ferme TQ5 et son icône de notification</translation>
    </message>
    <message>
        <source>Exit button Hides TQ5</source>
        <translation>Le bouton Quitter masque TQ5</translation>
    </message>
    <message>
        <source>Always Ask </source>
        <translation>Toujours demander </translation>
    </message>
    <message>
        <source>    Add Shortcuts ...    </source>
        <translation>    Ajouter des raccourcis...    </translation>
    </message>
    <message>
        <source>My Desktop</source>
        <translation>Mon bureau</translation>
    </message>
    <message>
        <source>My Programs Menu</source>
        <translation>Mon menu Programmes</translation>
    </message>
    <message>
        <source>    Miscellaneous    </source>
        <translation>    Divers    </translation>
    </message>
    <message>
        <source>Auto-Share When Hosting</source>
        <translation>Partager automatiquement en tant qu&apos;organisateur</translation>
    </message>
    <message>
        <source>Screen Capture Delay</source>
        <translation>Délai de capture d&apos;écran</translation>
    </message>
    <message>
        <source>(200ms)</source>
        <translation>(200ms)</translation>
    </message>
    <message>
        <source>Auto-Share Recordings</source>
        <translation>Partager automatiquement les enregistrements</translation>
    </message>
    <message>
        <source>Require Encryption</source>
        <translation>Exiger le chiffrement</translation>
    </message>
    <message>
        <source>Show Private Chat With Public Chat</source>
        <translation>Afficher la discussion privée avec la discussion publique</translation>
    </message>
    <message>
        <source>Save Logs to File</source>
        <translation>Enregistrer les journaux dans un fichier</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Configuration du compte</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Revert Profile</source>
        <translation>Rétablir le profil</translation>
    </message>
    <message>
        <source>Manage Multiple Login Profiles (Requires Uninstall to Disable)</source>
        <translation>Gérer plusieurs profils de connexion (désinstallation requise pour désactiver)</translation>
    </message>
    <message>
        <source>    Login Details    </source>
        <translation>    Informations de connexion    </translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Your User Name might be your Email Address.</source>
        <translation>Votre nom d&apos;utilisateur est peut-être votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Account Type (read only)</source>
        <translation>Type de compte (lecture seule)</translation>
    </message>
    <message>
        <source>No Account</source>
        <translation>Aucun compte</translation>
    </message>
    <message>
        <source>Authentication Server</source>
        <translation>Serveur d&apos;authentification</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Effacer le compte</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>My Display Name</source>
        <translation>Mon nom affiché</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Name of This Location or PC</source>
        <translation>Nom de cet emplacement ou de ce PC</translation>
    </message>
    <message>
        <source>Manage Online...</source>
        <translation>Gérer en ligne...</translation>
    </message>
    <message>
        <source>Receive InComing Calls at This Location or PC</source>
        <translation>Recevoir les appels entrants à cet emplacement ou sur ce PC</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>Configuration audio</translation>
    </message>
    <message>
        <source>Recording / Microphone</source>
        <translation>Enregistrement / Microphone</translation>
    </message>
    <message>
        <source>Playback / Headphones</source>
        <translation>Lecture / Casque</translation>
    </message>
    <message>
        <source>Playback / Speakers</source>
        <translation>Lecture / Haut-parleurs</translation>
    </message>
    <message>
        <source>Ring On InComing Call</source>
        <translation>Sonner lors d&apos;un appel entrant</translation>
    </message>
    <message>
        <source>Ring PC Speaker Too</source>
        <translation>Faire aussi sonner le haut-parleur du PC</translation>
    </message>
    <message>
        <source>(On InComing Cal)</source>
        <translation>(lors d&apos;un appel entrant)</translation>
    </message>
    <message>
        <source>    Advanced Features    </source>
        <translation>    Fonctions avancées    </translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>Signalisation SIP par TCP</translation>
    </message>
    <message>
        <source>SIP Destination Port</source>
        <translation>Port de destination SIP</translation>
    </message>
    <message>
        <source>5060</source>
        <translation>5060</translation>
    </message>
    <message>
        <source>5090</source>
        <translation>5090</translation>
    </message>
    <message>
        <source>    Buffer Size Real-Time Sliders    </source>
        <translation>    Tampons en temps réel    </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Panneau de configuration audio</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>Configuration réseau</translation>
    </message>
    <message>
        <source>    Network Proxy Settings    </source>
        <translation>    Paramètres du proxy réseau    </translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Type de connexion</translation>
    </message>
    <message>
        <source>No Proxies</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>Auto Discover Proxies</source>
        <translation>Détecter automatiquement les proxys</translation>
    </message>
    <message>
        <source>Specify Web Proxies</source>
        <translation>Indiquer les proxys web</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>HTTPS Proxy</source>
        <translation>Proxy HTTPS</translation>
    </message>
    <message>
        <source>    Voice UDP Port Number (Requires Application Restart)    </source>
        <translation>    Port UDP de la voix (redémarrage de l&apos;application requis)    </translation>
    </message>
    <message>
        <source>Specific</source>
        <translation>Spécifique</translation>
    </message>
    <message>
        <source>Random (Recommended)</source>
        <translation>Aléatoire (recommandé)</translation>
    </message>
    <message>
        <source>    Internet Information    </source>
        <translation>    Informations Internet    </translation>
    </message>
    <message>
        <source>Internet Speed</source>
        <translation>Débit Internet</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>56K Dialup Modem</source>
        <translation>Modem 56K</translation>
    </message>
    <message>
        <source>Low Speed DSL/Cable Modem</source>
        <translation>DSL/câble bas débit</translation>
    </message>
    <message>
        <source>High Speed DSL/Cable Modem</source>
        <translation>DSL/câble haut débit</translation>
    </message>
    <message>
        <source>Nearest Location</source>
        <translation>Emplacement le plus proche</translation>
    </message>
    <message>
        <source>Fail call if specified server is unavailable.</source>
        <translation>Faire échouer l&apos;appel si le serveur indiqué n&apos;est pas disponible.</translation>
    </message>
</context>
<context>
    <name>SharingMenu</name>
    <message>
        <source>Whiteboard Sharing Options</source>
        <translation>Options de partage du tableau blanc</translation>
    </message>
    <message>
        <source>Share Copy of Current Slide</source>
        <translation>Partager une copie de la diapositive actuelle</translation>
    </message>
    <message>
        <source>Share and Present Copy of Slide</source>
        <translation>Partager et présenter une copie de la diapositive</translation>
    </message>
    <message>
        <source>Change Whiteboard Presenter</source>
        <translation>Changer le présentateur du tableau blanc</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Host</source>
        <translation>Organisateur</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
</context>
<context>
    <name>SupportDialogHead</name>
    <message>
        <source>Copyright Quillmark. All rights reserved.</source>
        <translation>Copyright Quillmark. Tous droits réservés.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 version %2</translation>
    </message>
</context>
<context>
    <name>TextDefaults</name>
    <message>
        <source>Text Defaults</source>
        <translation>Texte par défaut</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Famille de police</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Style du texte</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Éditeur de texte</translation>
    </message>
    <message>
        <source>Tab Spacing</source>
        <translation>Espacement des tabulations</translation>
    </message>
</context>
<context>
    <name>Tq4MeetingsMenu</name>
    <message>
        <source>Host a Meeting...</source>
        <translation>Animer une réunion...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>Modifier la réunion...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>Mes réunions</translation>
    </message>
</context>
<context>
    <name>VideoDockWidget</name>
    <message>
        <source>Please finish Account Setup to see How-to Videos.</source>
        <translation>Veuillez terminer la configuration du compte pour voir les vidéos explicatives.</translation>
    </message>
</context>
<context>
    <name>VoipTunerWindowHost</name>
    <message>
        <source>The sound settings panel (pavucontrol) is not installed. Install it, or use your desktop&apos;s sound settings.</source>
        <translation>Le panneau des paramètres du son (pavucontrol) n&apos;est pas installé. Installez-le ou utilisez les paramètres du son de votre bureau.</translation>
    </message>
</context>
<context>
    <name>WebViewBridgeObject</name>
    <message>
        <source>Do you want to delete this room?</source>
        <translation>Voulez-vous supprimer cette salle&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WhiteBoardWindow</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Save Workbook</source>
        <translation>&amp;Enregistrer le classeur</translation>
    </message>
    <message>
        <source>&amp;Close Workbook</source>
        <translation>&amp;Fermer le classeur</translation>
    </message>
    <message>
        <source>N&amp;ew Slide</source>
        <translation>Nouvelle &amp;diapositive</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>Al&amp;igner sur la grille</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Aligner sur la grille</translation>
    </message>
    <message>
        <source>Rotate &amp;45° Clockwise</source>
        <translation>Rotation de &amp;45° dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate 45° degrees</source>
        <translation>Rotation de 45°</translation>
    </message>
    <message>
        <source>Rotate 4&amp;5° Counter-Clockwise</source>
        <translation>Rotation de 4&amp;5° dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Rotate 45° Counter-Clockwise</source>
        <translation>Rotation de 45° dans le sens antihoraire</translation>
    </message>
    <message>
        <source>&amp;Canvas Size...</source>
        <translation>Taille du &amp;canevas...</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>Retourner &amp;horizontalement</translation>
    </message>
    <message>
        <source>Mirror shape horizontally</source>
        <translation>Retourner la forme horizontalement</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Retourner &amp;verticalement</translation>
    </message>
    <message>
        <source>Mirror shape vertically</source>
        <translation>Retourner la forme verticalement</translation>
    </message>
    <message>
        <source>Move to &amp;Front</source>
        <translation>Mettre au premier &amp;plan</translation>
    </message>
    <message>
        <source>Bring shape to the front in Z-Order</source>
        <translation>Placer la forme au premier plan</translation>
    </message>
    <message>
        <source>Move to &amp;Back</source>
        <translation>Mettre à l&apos;arri&amp;ère-plan</translation>
    </message>
    <message>
        <source>Send shape to back in Z-Order</source>
        <translation>Placer la forme à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <translation>Zoom à la taille ré&amp;elle</translation>
    </message>
    <message>
        <source>Scale 1:1</source>
        <translation>Échelle 1:1</translation>
    </message>
    <message>
        <source>Cle&amp;ar background</source>
        <translation>Effacer l&apos;a&amp;rrière-plan</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Effacer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Open Workbook...</source>
        <translation>&amp;Ouvrir un classeur...</translation>
    </message>
    <message>
        <source>Open Workbook</source>
        <translation>Ouvrir un classeur</translation>
    </message>
    <message>
        <source>Save Workbook &amp;As...</source>
        <translation>Enregistrer le classeur &amp;sous...</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Cou&amp;per</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste into &amp;new slide</source>
        <translation>Coller dans une &amp;nouvelle diapositive</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>&amp;Désélectionner tout</translation>
    </message>
    <message>
        <source>&amp;Fit To Window</source>
        <translation>&amp;Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
    <message>
        <source>R&amp;esize...</source>
        <translation>Redi&amp;mensionner...</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>Réi&amp;nitialiser...</translation>
    </message>
    <message>
        <source>Rotate &amp;90° Clockwise</source>
        <translation>Rotation de &amp;90° dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate 9&amp;0° Counter-Clockwise</source>
        <translation>Rotation de 9&amp;0° dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Rotate &amp;180° Clockwise</source>
        <translation>Rotation de &amp;180° dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate C&amp;ustom...</source>
        <translation>Rotation pers&amp;onnalisée...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>T&amp;utorials</source>
        <translation>T&amp;utoriels</translation>
    </message>
    <message>
        <source>Rel&amp;ocate Toolbars</source>
        <translation>Dé&amp;placer les barres d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>Ajuster à la &amp;largeur</translation>
    </message>
    <message>
        <source>Fit to Width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Fit to &amp;Height</source>
        <translation>Ajuster à la &amp;hauteur</translation>
    </message>
    <message>
        <source>Fit to Height</source>
        <translation>Ajuster à la hauteur</translation>
    </message>
    <message>
        <source>Show &amp;History</source>
        <translation>Afficher l&apos;&amp;historique</translation>
    </message>
    <message>
        <source>Cl&amp;ose Polygon</source>
        <translation>&amp;Fermer le polygone</translation>
    </message>
    <message>
        <source>Show &amp;Bookmarks</source>
        <translation>Afficher les &amp;signets</translation>
    </message>
    <message>
        <source>Show Bookmarks</source>
        <translation>Afficher les signets</translation>
    </message>
    <message>
        <source>RestoreImageToOriginalSize</source>
        <translation>RestoreImageToOriginalSize</translation>
    </message>
    <message>
        <source>Restore To Original Size</source>
        <translation>Restaurer la taille d&apos;origine</translation>
    </message>
    <message>
        <source>&amp;New Workbook</source>
        <translation>&amp;Nouveau classeur</translation>
    </message>
    <message>
        <source>Listen for clients</source>
        <translation>Écouter les clients</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Se connecter au serveur</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>Depuis un &amp;fichier...</translation>
    </message>
    <message>
        <source>From &amp;Clipboard</source>
        <translation>Depuis le &amp;presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Not Scaled</source>
        <translation>&amp;Non mis à l&apos;échelle</translation>
    </message>
    <message>
        <source>&amp;Scaled</source>
        <translation>&amp;Mis à l&apos;échelle</translation>
    </message>
    <message>
        <source>S&amp;tretched</source>
        <translation>É&amp;tiré</translation>
    </message>
    <message>
        <source>Cente&amp;red</source>
        <translation>&amp;Centré</translation>
    </message>
    <message>
        <source>&amp;Tiled</source>
        <translation>M&amp;osaïque</translation>
    </message>
    <message>
        <source>Du&amp;plicate Slide</source>
        <translation>D&amp;upliquer la diapositive</translation>
    </message>
    <message>
        <source>Dele&amp;te Empty Slides</source>
        <translation>Supprimer les diapositives &amp;vides</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Suspendre la session</translation>
    </message>
    <message>
        <source>Hide Connect Menu</source>
        <translation>Masquer le menu Connexion</translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation>&amp;Avancer d&apos;un plan</translation>
    </message>
    <message>
        <source>Bring shape forward in the Z-Order</source>
        <translation>Avancer la forme d&apos;un plan</translation>
    </message>
    <message>
        <source>&amp;Send Backward</source>
        <translation>&amp;Reculer d&apos;un plan</translation>
    </message>
    <message>
        <source>Send shape backward in the Z-Order</source>
        <translation>Reculer la forme d&apos;un plan</translation>
    </message>
    <message>
        <source>Cle&amp;ar Slide</source>
        <translation>E&amp;ffacer la diapositive</translation>
    </message>
    <message>
        <source>Clear Slide</source>
        <translation>Effacer la diapositive</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Board</source>
        <translation>&amp;Démarrer le partage du tableau</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Reprendre la session</translation>
    </message>
    <message>
        <source>&amp;Pointer</source>
        <translation>&amp;Pointeur</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
    <message>
        <source>swapColors</source>
        <translation>swapColors</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Inverser les couleurs</translation>
    </message>
    <message>
        <source>defaultColors</source>
        <translation>defaultColors</translation>
    </message>
    <message>
        <source>Reset to Default Colors</source>
        <translation>Rétablir les couleurs par défaut</translation>
    </message>
    <message>
        <source>Promote to Presenter</source>
        <translation>Promouvoir présentateur</translation>
    </message>
    <message>
        <source>S&amp;top Sharing Board</source>
        <translation>&amp;Arrêter le partage du tableau</translation>
    </message>
    <message>
        <source>Stop Sharing Board</source>
        <translation>Arrêter le partage du tableau</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Prendre la présentation</translation>
    </message>
    <message>
        <source>Make Me Moderator</source>
        <translation>Me nommer modérateur</translation>
    </message>
    <message>
        <source>Make Me Presenter</source>
        <translation>Me nommer présentateur</translation>
    </message>
    <message>
        <source>Lose connection</source>
        <translation>Perdre la connexion</translation>
    </message>
    <message>
        <source>Pause Presentation (debug)</source>
        <translation>Suspendre la présentation (débogage)</translation>
    </message>
    <message>
        <source>Save Slide As &amp;Image</source>
        <translation>Enregistrer la diapositive comme &amp;image</translation>
    </message>
    <message>
        <source>Save Slide As Image</source>
        <translation>Enregistrer la diapositive comme image</translation>
    </message>
    <message>
        <source>New BPMN Slide</source>
        <translation>Nouvelle diapositive BPMN</translation>
    </message>
    <message>
        <source>&amp;Print Workbook...</source>
        <translation>Im&amp;primer le classeur...</translation>
    </message>
    <message>
        <source>Print Workbook</source>
        <translation>Imprimer le classeur</translation>
    </message>
    <message>
        <source>Add Unknown Command</source>
        <translation>Ajouter une commande inconnue</translation>
    </message>
    <message>
        <source>Allow Student Pointers</source>
        <translation>Autoriser les pointeurs des élèves</translation>
    </message>
    <message>
        <source>Allow Students to use pointers</source>
        <translation>Autoriser les élèves à utiliser des pointeurs</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Pointeurs</translation>
    </message>
    <message>
        <source>Add Movie Shape</source>
        <translation>Ajouter une forme vidéo</translation>
    </message>
    <message>
        <source>Duplicate Shared Slide for Guests</source>
        <translation>Dupliquer la diapositive partagée pour les invités</translation>
    </message>
    <message>
        <source>New Snapshot from Slide</source>
        <translation>Nouvel instantané de la diapositive</translation>
    </message>
    <message>
        <source>Compress Workbook</source>
        <translation>Compresser le classeur</translation>
    </message>
    <message>
        <source>Compress And Save Workbook...</source>
        <translation>Compresser et enregistrer le classeur...</translation>
    </message>
    <message>
        <source>Configure Text Defaults...</source>
        <translation>Configurer le texte par défaut...</translation>
    </message>
    <message>
        <source>Open from Cloud</source>
        <translation>Ouvrir depuis le cloud</translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation>Envoyer le classeur vers le cloud</translation>
    </message>
    <message>
        <source>Reload Slide</source>
        <translation>Recharger la diapositive</translation>
    </message>
    <message>
        <source>From URL...</source>
        <translation>Depuis une URL...</translation>
    </message>
    <message>
        <source>Test Cloud Access</source>
        <translation>Tester l&apos;accès au cloud</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Add bookmark (Ctrl+K)</source>
        <translation>Ajouter un signet (Ctrl+K)</translation>
    </message>
    <message>
        <source>Remove bookmark</source>
        <translation>Supprimer le signet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>Arrière-p&amp;lan</translation>
    </message>
    <message>
        <source>From Library</source>
        <translation>Depuis la bibliothèque</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>WizardHostSession</name>
    <message>
        <source>Host A Session Wizard</source>
        <translation>Assistant d&apos;organisation de session</translation>
    </message>
    <message>
        <source>Host Now</source>
        <translation>Organiser maintenant</translation>
    </message>
</context>
<context>
    <name>WizardHostSessionPage1</name>
    <message>
        <source>Available Meetings:</source>
        <translation>Réunions disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation>Code d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>Dial using VoIP:</source>
        <translation>Appeler en VoIP&#xa0;:</translation>
    </message>
    <message>
        <source>Start sharing immediately:</source>
        <translation>Commencer le partage immédiatement&#xa0;:</translation>
    </message>
    <message>
        <source>Guests will see participant list:</source>
        <translation>Les invités voient la liste des participants&#xa0;:</translation>
    </message>
    <message>
        <source>Guests can public chat:</source>
        <translation>Les invités peuvent discuter en public&#xa0;:</translation>
    </message>
    <message>
        <source>Guest-to-Guest private chat:</source>
        <translation>Discussion privée entre invités&#xa0;:</translation>
    </message>
    <message>
        <source>Mute Guests when they Join:</source>
        <translation>Couper le micro des invités à leur arrivée&#xa0;:</translation>
    </message>
    <message>
        <source>Guests can UnMute themselves:</source>
        <translation>Les invités peuvent rétablir leur micro&#xa0;:</translation>
    </message>
    <message>
        <source>Voice dial-in number:</source>
        <translation>Numéro d&apos;appel vocal&#xa0;:</translation>
    </message>
    <message>
        <source>Moderator access code:</source>
        <translation>Code d&apos;accès modérateur&#xa0;:</translation>
    </message>
    <message>
        <source>Guest access code:</source>
        <translation>Code d&apos;accès invité&#xa0;:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Host A Meeting</source>
        <translation>Organiser une réunion</translation>
    </message>
    <message>
        <source>Selected Planned Session or Create New Meeting</source>
        <translation>Choisissez une session planifiée ou créez une réunion</translation>
    </message>
    <message>
        <source>%1 with PIN %2</source>
        <translation>%1 avec le PIN %2</translation>
    </message>
    <message>
        <source>  (VoIP not available)</source>
        <translation>  (VoIP non disponible)</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>Créer la réunion</translation>
    </message>
    <message>
        <source>Edit Meeting</source>
        <translation>Modifier la réunion</translation>
    </message>
    <message>
        <source>Please create a new session first</source>
        <translation>Veuillez d&apos;abord créer une session</translation>
    </message>
</context>
<context>
    <name>WizardInvite</name>
    <message>
        <source>Invite Wizard</source>
        <translation>Assistant d&apos;invitation</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>For voice teleconferencing, please dial &lt;b&gt;%1&lt;/b&gt; and enter PIN: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Pour la téléconférence vocale, composez le &lt;b&gt;%1&lt;/b&gt; et saisissez le PIN&#xa0;: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteEMail</name>
    <message>
        <source>Invite Others By Email</source>
        <translation>Inviter par e-mail</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Veuillez suivre ces instructions</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Veuillez suivre ces instructions pour inviter d&apos;autres personnes à la session %1</translation>
    </message>
    <message>
        <source>Please enter the guest email addresses (separated by commas) and click &lt;b&gt;Send Email&lt;/b&gt;</source>
        <translation>Saisissez les adresses e-mail des invités (séparées par des virgules) et cliquez sur &lt;b&gt;Envoyer l&apos;e-mail&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer l&apos;e-mail</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Demander le nom et l&apos;e-mail de l&apos;invité</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Fournir une assistance à distance</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Utiliser la téléconférence</translation>
    </message>
    <message>
        <source>guest@example.com</source>
        <translation>guest@example.com</translation>
    </message>
    <message>
        <source>Please enter one or more e-mail addresses separated by a comma</source>
        <translation>Veuillez saisir une ou plusieurs adresses e-mail séparées par une virgule</translation>
    </message>
    <message>
        <source>Please fix the invalid email address in the list</source>
        <translation>Veuillez corriger l&apos;adresse e-mail non valide dans la liste</translation>
    </message>
    <message>
        <source>Sending the email invitation...</source>
        <translation>Envoi de l&apos;invitation par e-mail...</translation>
    </message>
    <message>
        <source>The email invitation could not be sent. Please try again.</source>
        <translation>L&apos;invitation par e-mail n&apos;a pas pu être envoyée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Email invitation was sent</source>
        <translation>L&apos;invitation par e-mail a été envoyée</translation>
    </message>
    <message>
        <source>Error:  Please send email first or cancel</source>
        <translation>Erreur&#xa0;:  envoyez d&apos;abord l&apos;e-mail ou annulez</translation>
    </message>
</context>
<context>
    <name>WizardInviteIM</name>
    <message>
        <source>Invite Others By Instant Messenger</source>
        <translation>Inviter par messagerie instantanée</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Veuillez suivre ces instructions</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Veuillez suivre ces instructions pour inviter d&apos;autres personnes à la session %1</translation>
    </message>
    <message>
        <source>Open your Instant Messenger and PASTE the &lt;b&gt;Invite Message&lt;/b&gt; from your clipboard.</source>
        <translation>Ouvrez votre messagerie instantanée et COLLEZ le &lt;b&gt;message d&apos;invitation&lt;/b&gt; depuis votre presse-papiers.</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Demander le nom et l&apos;e-mail de l&apos;invité</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Fournir une assistance à distance</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Utiliser la téléconférence</translation>
    </message>
    <message>
        <source>Please join me at %1%2</source>
        <translation>Rejoignez-moi sur %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt; is already in your clipboard:&lt;br /&gt;%1</source>
        <translation>Le &lt;b&gt;message d&apos;invitation&lt;/b&gt; est déjà dans votre presse-papiers&#xa0;:&lt;br /&gt;%1</translation>
    </message>
</context>
<context>
    <name>WizardInvitePhone</name>
    <message>
        <source>Invite Others By Telephone</source>
        <translation>Inviter par téléphone</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Veuillez suivre ces instructions</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Veuillez suivre ces instructions pour inviter d&apos;autres personnes à la session %1</translation>
    </message>
    <message>
        <source>Please ask your guests to:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Open their web browser and go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter the Access Code: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter their Name as they would like it to show in the Participant List and Email Address&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Check &quot;Remember Me&quot; if they want to avoid retyping this information in future&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on the &quot;Join&quot; or &quot;Get Remote Support&quot; button to connect to your Session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</source>
        <translation>Demandez à vos invités de&#xa0;:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Ouvrir leur navigateur web et aller sur &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Cliquer sur « Join a Meeting »&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Saisir le code d&apos;accès&#xa0;: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Saisir leur nom tel qu&apos;il doit apparaître dans la liste des participants, ainsi que leur adresse e-mail&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Cocher « Remember Me » pour ne pas avoir à ressaisir ces informations la prochaine fois&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Cliquer sur le bouton « Join » ou « Get Remote Support » pour se connecter à votre session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteSelect</name>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Inviter d&apos;autres personnes</translation>
    </message>
    <message>
        <source>How would You like to Invite Others</source>
        <translation>Comment souhaitez-vous inviter d&apos;autres personnes</translation>
    </message>
    <message>
        <source>How would You like to Invite Others to the Session %1</source>
        <translation>Comment souhaitez-vous inviter d&apos;autres personnes à la session %1</translation>
    </message>
    <message>
        <source>Available Sessions:</source>
        <translation>Sessions disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Invite Someone over the &amp;Telephone</source>
        <translation>Inviter par &amp;téléphone</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Instant Messenger</source>
        <translation>Inviter par messagerie &amp;instantanée</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Email</source>
        <translation>Inviter par &amp;e-mail</translation>
    </message>
</context>
<context>
    <name>Xps</name>
    <message>
        <source>The web server %1 is reached over plain http: your password and location key travel unencrypted. Use an https address for the web server.</source>
        <translation>Le serveur web %1 est joint en http simple&#xa0;: votre mot de passe et votre clé d&apos;emplacement circulent sans chiffrement. Utilisez une adresse https pour le serveur web.</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test to Server %1.</source>
        <translation>Échec du test de connectivité initial vers le serveur %1.</translation>
    </message>
    <message>
        <source>Your account is not active.</source>
        <translation>Votre compte n&apos;est pas actif.</translation>
    </message>
    <message>
        <source>Please click OK to open a browser to:</source>
        <translation>Cliquez sur OK pour ouvrir un navigateur à l&apos;adresse&#xa0;:</translation>
    </message>
    <message>
        <source>No Data Servers Available</source>
        <translation>Aucun serveur de données disponible</translation>
    </message>
    <message>
        <source>Could Not Connect to the Web Server</source>
        <translation>Impossible de se connecter au serveur web</translation>
    </message>
    <message>
        <source>Unknown Server Response (%1).  Please try again.</source>
        <translation>Réponse inconnue du serveur (%1).  Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Invalid or empty file cannot be uploaded: &apos;%1&apos;</source>
        <translation>Un fichier vide ou non valide ne peut pas être envoyé&#xa0;: « %1 »</translation>
    </message>
</context>
<context>
    <name>addRoom</name>
    <message>
        <source>Add New Room</source>
        <translation>Ajouter une nouvelle salle</translation>
    </message>
    <message>
        <source>Enter New Room Name</source>
        <translation>Saisissez le nom de la nouvelle salle</translation>
    </message>
    <message>
        <source>You are now being directed to the Room Info page where you can adjust the settings for your room.</source>
        <translation>Vous allez être redirigé vers la page d&apos;informations de la salle, où vous pourrez en modifier les paramètres.</translation>
    </message>
</context>
<context>
    <name>sipx</name>
    <message>
        <source>Failed to create voice stack %1</source>
        <translation>Échec de la création de la pile vocale %1</translation>
    </message>
    <message>
        <source>Error creating transport %1</source>
        <translation>Erreur lors de la création du transport %1</translation>
    </message>
    <message>
        <source>Error starting voice stack %1</source>
        <translation>Erreur lors du démarrage de la pile vocale %1</translation>
    </message>
    <message>
        <source>Could not detect a sound output device.  Please connect a speaker or headset and try again.</source>
        <translation>Aucun périphérique de sortie audio détecté.  Veuillez brancher un haut-parleur ou un casque, puis réessayer.</translation>
    </message>
    <message>
        <source>There was an error connecting to the voice server: %1</source>
        <translation>Une erreur s&apos;est produite lors de la connexion au serveur vocal&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sound device could not be switched: the sound system does not answer. The call keeps its devices until it does.</source>
        <translation>Le périphérique audio n&apos;a pas pu être changé : le système audio ne répond pas. L&apos;appel garde ses périphériques jusqu&apos;à ce qu&apos;il réponde.</translation>
    </message>
</context>
<context>
    <name>tq4</name>
    <message>
        <source>Error Loading Locale</source>
        <translation>Erreur de chargement de la langue</translation>
    </message>
    <message>
        <source>Could not load the language file.
Please make sure the lang_*.qm is in the correct folder.</source>
        <translation>Impossible de charger le fichier de langue.
Vérifiez que le fichier lang_*.qm se trouve dans le bon dossier.</translation>
    </message>
    <message>
        <source>TQ%1 on %2</source>
        <translation>TQ%1 sur %2</translation>
    </message>
    <message>
        <source>Running as Administrator</source>
        <translation>Exécution en tant qu&apos;administrateur</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Exécuter en tant qu&apos;administrateur</translation>
    </message>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Se déconnecter de l&apos;appel et fermer l&apos;application&#xa0;?</translation>
    </message>
    <message>
        <source>Annotate Menu</source>
        <translation>Menu Annoter</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>Tableau blanc partagé</translation>
    </message>
    <message>
        <source>Desktop Annotations</source>
        <translation>Annotations du bureau</translation>
    </message>
    <message>
        <source>Could not start/stop the recording.<byte value="xd"/>
Information Code: The operation timed out.</source>
        <translation>Impossible de démarrer/arrêter l&apos;enregistrement.<byte value="xd"/>
Code d&apos;information&#xa0;: le délai de l&apos;opération a expiré.</translation>
    </message>
    <message>
        <source>Error loading font </source>
        <translation>Erreur de chargement de la police </translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Loaded</source>
        <translation>&amp;Module présentateur chargé</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Charger le &amp;module présentateur</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Unavailable</source>
        <translation>&amp;Module présentateur indisponible</translation>
    </message>
    <message>
        <source>Do you want to hang up the current call to dial another call?</source>
        <translation>Voulez-vous raccrocher l&apos;appel en cours pour passer un autre appel&#xa0;?</translation>
    </message>
    <message>
        <source>voicemail</source>
        <translation>message vocal</translation>
    </message>
    <message>
        <source>voicemails</source>
        <translation>messages vocaux</translation>
    </message>
    <message>
        <source>Add &amp;New Meeting</source>
        <translation>Ajouter une &amp;nouvelle réunion</translation>
    </message>
    <message>
        <source>H&amp;ost a Meeting</source>
        <translation>&amp;Organiser une réunion</translation>
    </message>
    <message>
        <source>&amp;Join a Meeting</source>
        <translation>&amp;Rejoindre une réunion</translation>
    </message>
    <message>
        <source>Account Settings</source>
        <translation>Paramètres du compte</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>Audio Tuning &amp;Wizard</source>
        <translation>Assistant de réglage a&amp;udio</translation>
    </message>
    <message>
        <source>&amp;Invite Others</source>
        <translation>&amp;Inviter d&apos;autres personnes</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>&amp;Verrouiller la réunion</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Déverrou&amp;iller la réunion</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <source>Raise &amp;Hand</source>
        <translation>Lever la &amp;main</translation>
    </message>
    <message>
        <source>Lower &amp;Hand</source>
        <translation>Baisser la &amp;main</translation>
    </message>
    <message>
        <source>Mute My &amp;Mic</source>
        <translation>Couper mon &amp;micro</translation>
    </message>
    <message>
        <source>Unmute My &amp;Mic</source>
        <translation>Rétablir mon &amp;micro</translation>
    </message>
    <message>
        <source>Mute E&amp;veryone</source>
        <translation>Couper le micro de &amp;tous</translation>
    </message>
    <message>
        <source>&amp;Unmute Everyone</source>
        <translation>&amp;Rétablir le micro de tous</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>&amp;Disconnect Myself</source>
        <translation>Me &amp;déconnecter</translation>
    </message>
    <message>
        <source>Disconnect &amp;Everyone</source>
        <translation>Déconnecter &amp;tout le monde</translation>
    </message>
    <message>
        <source>E&amp;xit Application</source>
        <translation>&amp;Quitter l&apos;application</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>Afficher la p&amp;résentation</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>Masquer la p&amp;résentation</translation>
    </message>
    <message>
        <source>&amp;Start Presenting</source>
        <translation>&amp;Démarrer la présentation</translation>
    </message>
    <message>
        <source>&amp;Stop Presenting</source>
        <translation>&amp;Arrêter la présentation</translation>
    </message>
    <message>
        <source>Presentation Set&amp;tings</source>
        <translation>Paramètres de la pré&amp;sentation</translation>
    </message>
    <message>
        <source>Pause &amp;Presentation</source>
        <translation>Suspendre la &amp;présentation</translation>
    </message>
    <message>
        <source>Resume &amp;Presentation</source>
        <translation>Reprendre la &amp;présentation</translation>
    </message>
    <message>
        <source>Disconnect from the Test My Setup playback?</source>
        <translation>Se déconnecter de la lecture de « Tester ma configuration »&#xa0;?</translation>
    </message>
    <message>
        <source>Enter PIN for Remote Support:</source>
        <translation>Saisissez le PIN pour l&apos;assistance à distance&#xa0;:</translation>
    </message>
    <message>
        <source>Allow %1 to take remote control of your system?</source>
        <translation>Autoriser %1 à prendre le contrôle à distance de votre système&#xa0;?</translation>
    </message>
    <message>
        <source>My Number: %1</source>
        <translation>Mon numéro&#xa0;: %1</translation>
    </message>
    <message>
        <source>You are already logged in at:</source>
        <translation>Vous êtes déjà connecté à&#xa0;:</translation>
    </message>
    <message>
        <source>Log in from this location instead?</source>
        <translation>Vous connecter plutôt depuis cet emplacement&#xa0;?</translation>
    </message>
    <message>
        <source>tq5 could not connect to the server.

You may be offline or blocked by a firewall or content filter.</source>
        <translation>tq5 n&apos;a pas pu se connecter au serveur.

Vous êtes peut-être hors ligne ou bloqué par un pare-feu ou un filtre de contenu.</translation>
    </message>
    <message>
        <source>Do you want to attempt to connect to the server again or enter offline mode?</source>
        <translation>Voulez-vous réessayer de vous connecter au serveur ou passer en mode hors ligne&#xa0;?</translation>
    </message>
    <message>
        <source>Stay Offline</source>
        <translation>Rester hors ligne</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Passer en ligne</translation>
    </message>
    <message>
        <source> (Offline Mode)</source>
        <translation> (mode hors ligne)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Gérer les profils de compte</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Your Call is Disconnected</source>
        <translation>Votre appel est déconnecté</translation>
    </message>
    <message>
        <source>A Data Session has been added to your Phone Call</source>
        <translation>Une session de données a été ajoutée à votre appel téléphonique</translation>
    </message>
    <message>
        <source>You are now Connected to your Data Session</source>
        <translation>Vous êtes maintenant connecté à votre session de données</translation>
    </message>
    <message>
        <source>A Data Session has been removed from your Phone Call</source>
        <translation>Une session de données a été retirée de votre appel téléphonique</translation>
    </message>
    <message>
        <source>A Phone Call has been added to your Data Session</source>
        <translation>Un appel téléphonique a été ajouté à votre session de données</translation>
    </message>
    <message>
        <source>You are now Connected to your Phone Call</source>
        <translation>Vous êtes maintenant connecté à votre appel téléphonique</translation>
    </message>
    <message>
        <source>A Phone Call has been removed from your Data Session</source>
        <translation>Un appel téléphonique a été retiré de votre session de données</translation>
    </message>
    <message>
        <source>Call From: %1</source>
        <translation>Appel de&#xa0;: %1</translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation>Réunion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redialing into the room to remain in Auto Support Mode.</source>
        <translation>Nouvel appel de la salle pour rester en mode d&apos;assistance automatique.</translation>
    </message>
    <message>
        <source> (idle)</source>
        <translation> (inactif)</translation>
    </message>
    <message>
        <source>Duration: %1 (%2)</source>
        <translation>Durée&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>current time ; call info</comment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>call duration ; call info</comment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <comment>current time ; user name ; call info</comment>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>Enregistrement en cours</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>Playback Started</source>
        <translation>Lecture démarrée</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Lecture arrêtée</translation>
    </message>
    <message>
        <source>There was an error processing data from the server. Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; for assistance.</source>
        <translation>Une erreur s&apos;est produite lors du traitement des données du serveur. &lt;a href=&quot;%1&quot;&gt;Cliquez ici&lt;/a&gt; pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>Corrupt tile detected.  Please update your client to the latest version to avoid problems viewing the remote image.</source>
        <translation>Tuile corrompue détectée.  Veuillez mettre à jour votre client vers la dernière version pour éviter les problèmes d&apos;affichage de l&apos;image distante.</translation>
    </message>
    <message>
        <source>Your Presenter Module Driver requires a REBOOT before you can share your desktop or applications.</source>
        <translation>Le pilote de votre module présentateur nécessite un REDÉMARRAGE avant que vous puissiez partager votre bureau ou vos applications.</translation>
    </message>
    <message>
        <source>You were disconnected by a moderator</source>
        <translation>Vous avez été déconnecté par un modérateur</translation>
    </message>
    <message>
        <source>The meeting was ended by a moderator</source>
        <translation>La réunion a été terminée par un modérateur</translation>
    </message>
    <message>
        <source>Your remote support request was declined.</source>
        <translation>Votre demande d&apos;assistance à distance a été refusée.</translation>
    </message>
    <message>
        <source>PIN=%1</source>
        <translation>PIN=%1</translation>
    </message>
    <message>
        <source>InComing Call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>identifiant de l&apos;appelant</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Voice features disabled because UDP Traffic appears to be blocked.</source>
        <translation>Fonctions vocales désactivées car le trafic UDP semble bloqué.</translation>
    </message>
    <message>
        <source>You are experiencing a problem with your audio subsystem and may require that you restart your computer.</source>
        <translation>Votre système audio rencontre un problème et il peut être nécessaire de redémarrer votre ordinateur.</translation>
    </message>
    <message>
        <source>%1 new and %2 old %3</source>
        <translation>%1 nouveau(x) et %2 ancien(s) %3</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 nouveau(x) %2</translation>
    </message>
    <message>
        <source>Press to Dial</source>
        <translation>Appuyez pour composer</translation>
    </message>
    <message>
        <source>Network cable unplugged</source>
        <translation>Câble réseau débranché</translation>
    </message>
    <message>
        <source>Disable &amp;VoIP</source>
        <translation>Désactiver la &amp;VoIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>Activer la &amp;VoIP</translation>
    </message>
    <message>
        <source>The call could not be transferred to %1.</source>
        <translation>L&apos;appel n&apos;a pas pu être transféré à %1.</translation>
    </message>
    <message>
        <source>&amp;Volume Control</source>
        <translation>Réglage du &amp;volume</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>&amp;Microphone</translation>
    </message>
    <message>
        <source>&amp;Speakers</source>
        <translation>&amp;Haut-parleurs</translation>
    </message>
    <message>
        <source>&amp;Mute All Participants</source>
        <translation>&amp;Couper le micro de tous les participants</translation>
    </message>
    <message>
        <source>&amp;Unmute All Participants</source>
        <translation>&amp;Rétablir le micro de tous les participants</translation>
    </message>
    <message>
        <source>Mute Menu</source>
        <translation>Menu Micro</translation>
    </message>
    <message>
        <source>Disconnect Menu</source>
        <translation>Menu Déconnexion</translation>
    </message>
    <message>
        <source>Presentation Menu</source>
        <translation>Menu Présentation</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Open Recording Dialog...</source>
        <translation>Ouvrir la boîte de dialogue d&apos;enregistrement...</translation>
    </message>
    <message>
        <source>Manage My Recordings Online...</source>
        <translation>Gérer mes enregistrements en ligne...</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Enregistrement</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Organisateur</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Modérateur</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Présente</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Assisté</translation>
    </message>
    <message>
        <source>Supporting</source>
        <translation>Assiste</translation>
    </message>
    <message>
        <source>Playback Recording</source>
        <translation>Lecture d&apos;un enregistrement</translation>
    </message>
    <message>
        <source>Please enter the 8 digit Playback number:</source>
        <translation>Veuillez saisir le numéro de lecture à 8 chiffres :</translation>
    </message>
    <message>
        <source>Rejoin Meeting</source>
        <translation>Rejoindre la réunion</translation>
    </message>
    <message>
        <source>The connection to meeting %1 was lost.</source>
        <translation>La connexion à la réunion %1 a été perdue.</translation>
    </message>
    <message>
        <source>&amp;Rejoin</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>The connection to the meeting was lost.</source>
        <translation>La connexion à la réunion a été perdue.</translation>
    </message>
    <message numerus="yes">
        <source>The meeting could not be rejoined after %n tries.</source>
        <translation>
            <numerusform>Impossible de rejoindre la réunion après %n tentative.</numerusform>
            <numerusform>Impossible de rejoindre la réunion après %n tentatives.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tq4Class</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Show &amp;Logs</source>
        <translation>Afficher les &amp;journaux</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Appel</translation>
    </message>
    <message>
        <source>Show Participant List</source>
        <translation>Afficher la liste des participants</translation>
    </message>
    <message>
        <source>Show Hand Raise List</source>
        <translation>Afficher la liste des mains levées</translation>
    </message>
    <message>
        <source>&amp;Text Chat</source>
        <translation>&amp;Discussion</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Partager</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>Rechercher une &amp;nouvelle version</translation>
    </message>
    <message>
        <source>Remote &amp;Control</source>
        <translation>&amp;Contrôle à distance</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Click to Lock Session</source>
        <translation>Cliquez pour verrouiller la session</translation>
    </message>
    <message>
        <source>Show Remote View</source>
        <translation>Afficher la vue distante</translation>
    </message>
    <message>
        <source>Click to Raise Your Hand</source>
        <translation>Cliquez pour lever la main</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Terminer la session</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Suspendre le partage</translation>
    </message>
    <message>
        <source>Dock Left</source>
        <translation>Ancrer à gauche</translation>
    </message>
    <message>
        <source>Dock Right</source>
        <translation>Ancrer à droite</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Fenêtre flottante</translation>
    </message>
    <message>
        <source>Floating Window On Top</source>
        <translation>Fenêtre flottante au premier plan</translation>
    </message>
    <message>
        <source>Test Q</source>
        <translation>Test Q</translation>
    </message>
    <message>
        <source>No Queue Memberships</source>
        <translation>Aucune file d&apos;attente</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>System &amp;Information</source>
        <translation>&amp;Informations système</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Assistance</translation>
    </message>
    <message>
        <source>Speaker Phone</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Charger le &amp;module présentateur</translation>
    </message>
    <message>
        <source>&amp;SIP</source>
        <translation>&amp;SIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>Activer la &amp;VoIP</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Assistant de réglage audio</translation>
    </message>
    <message>
        <source>Call Info</source>
        <translation>Infos sur l&apos;appel</translation>
    </message>
    <message>
        <source>What&apos;s New...</source>
        <translation>Nouveautés...</translation>
    </message>
    <message>
        <source>Upload Logs to Support Team</source>
        <translation>Envoyer les journaux à l&apos;équipe d&apos;assistance</translation>
    </message>
    <message>
        <source>Upload Screen Shot to Support Team</source>
        <translation>Envoyer une capture d&apos;écran à l&apos;équipe d&apos;assistance</translation>
    </message>
    <message>
        <source>What Am I Sending</source>
        <translation>Que suis-je en train d&apos;envoyer</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Viewer Scaling</source>
        <translation>Mise à l&apos;échelle de l&apos;affichage</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Créer un raccourci</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Exécuter en tant qu&apos;administrateur</translation>
    </message>
    <message>
        <source>język polski</source>
        <translation>język polski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>New Translation</source>
        <translation>Nouvelle traduction</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Gérer les profils de compte</translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>Signalisation SIP par TCP</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Écran de démarrage</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>sdg</source>
        <translation>sdg</translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation>Quitter la réunion</translation>
    </message>
    <message>
        <source>Manage Moderators</source>
        <translation>Gérer les modérateurs</translation>
    </message>
    <message>
        <source>Set Automatic Remote Support</source>
        <translation>Définir l&apos;assistance à distance automatique</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>Vider le cache web</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Passer en ligne</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>Se connecter...</translation>
    </message>
    <message>
        <source>Meeting Feedback</source>
        <translation>Commentaires sur la réunion</translation>
    </message>
    <message>
        <source>Use Web Whiteboard</source>
        <translation>Utiliser le tableau blanc web</translation>
    </message>
    <message>
        <source>Reload Web Whiteboard</source>
        <translation>Recharger le tableau blanc web</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Developer Function</source>
        <translation>Fonction de développement</translation>
    </message>
    <message>
        <source>Play Recording...</source>
        <translation>Lire un enregistrement...</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>Assistance en direct</translation>
    </message>
    <message>
        <source>2 abc</source>
        <translation>2 abc</translation>
    </message>
    <message>
        <source>3 def</source>
        <translation>3 def</translation>
    </message>
    <message>
        <source>4 ghi</source>
        <translation>4 ghi</translation>
    </message>
    <message>
        <source>5 jkl</source>
        <translation>5 jkl</translation>
    </message>
    <message>
        <source>6 mno</source>
        <translation>6 mno</translation>
    </message>
    <message>
        <source>7 pqrs</source>
        <translation>7 pqrs</translation>
    </message>
    <message>
        <source>8 tuv</source>
        <translation>8 tuv</translation>
    </message>
    <message>
        <source>9 wxyz</source>
        <translation>9 wxyz</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinois (traditionnel)</translation>
    </message>
    <message>
        <source>TQ4</source>
        <translation>TQ4</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>TqPhone</source>
        <translation>TqPhone</translation>
    </message>
    <message>
        <source>Dial Number</source>
        <translation>Composer un numéro</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Enter Access Code or Voice Number Here</source>
        <translation>Saisissez ici le code d&apos;accès ou le numéro vocal</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Rétablir le micro</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>Mes enregistrements</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Vidéos explicatives</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>Mes sessions</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>Cliquez sur un nom pour accorder le contrôle à distance, la coprésentation ou l&apos;assistance à distance.</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>Mains levées</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>Acceptation automatique</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Select the person you want to chat to</source>
        <translation>Choisissez la personne avec qui discuter</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Saisissez votre message ici&#xa0;:</translation>
    </message>
    <message>
        <source>Click here to always view most recent chat</source>
        <translation>Cliquez ici pour toujours voir la discussion la plus récente</translation>
    </message>
    <message>
        <source>Click here to send your text chat</source>
        <translation>Cliquez ici pour envoyer votre message</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>Select Account Profile</source>
        <translation>Choisir le profil de compte</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>A&amp;udio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Encrypted Chat and Presentation</source>
        <translation>Discussion et présentation chiffrées</translation>
    </message>
</context>
<context>
    <name>tqApp</name>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Se déconnecter de l&apos;appel et fermer l&apos;application&#xa0;?</translation>
    </message>
    <message>
        <source>Disconnect from Call and Suspend?</source>
        <translation>Se déconnecter de l&apos;appel et mettre en veille&#xa0;?</translation>
    </message>
</context>
<context>
    <name>tqphone</name>
    <message>
        <source>VoIP: In Coming Call</source>
        <translation>VoIP&#xa0;: appel entrant</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>identifiant de l&apos;appelant</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>The voice engine %1 could not be loaded, so calls are not available. Installing the client again may repair it.</source>
        <translation>Le moteur vocal %1 n&apos;a pas pu être chargé&#xa0;; les appels ne sont donc pas disponibles. Réinstaller le client peut résoudre le problème.</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>Une mise à jour obligatoire doit être installée avant de pouvoir continuer.</translation>
    </message>
    <message>
        <source>A new version of the client software is available for download.</source>
        <translation>Une nouvelle version du logiciel client est disponible au téléchargement.</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Démarrer le téléchargement</translation>
    </message>
    <message>
        <source>&amp;Start Install</source>
        <translation>&amp;Démarrer l&apos;installation</translation>
    </message>
    <message>
        <source>Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again</source>
        <translation>Erreur de taille du téléchargement.  %1 octets attendus, mais %2 octets reçus.  Veuillez réessayer</translation>
    </message>
    <message>
        <source>Incomplete download.  Please try again</source>
        <translation>Téléchargement incomplet.  Veuillez réessayer</translation>
    </message>
</context>
<context>
    <name>updaterClass</name>
    <message>
        <source>0% Downloaded</source>
        <translation>0 % téléchargé</translation>
    </message>
    <message>
        <source>na</source>
        <translation>na</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>&amp;Annuler le téléchargement</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Démarrer le téléchargement</translation>
    </message>
</context>
</TS>
