<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message>
        <source>Hand Raise</source>
        <translation>Hand heben</translation>
    </message>
    <message>
        <source>Choose a Room</source>
        <translation>Raum auswählen</translation>
    </message>
    <message>
        <source>Add a Room</source>
        <translation>Raum hinzufügen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Name:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Access Code:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Zugangscode:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Click here to enable or disable scaling of the shared screen</source>
        <translation>Hier klicken, um die Skalierung des freigegebenen Bildschirms ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Show Board Only</source>
        <translation>Nur Whiteboard anzeigen</translation>
    </message>
    <message>
        <source>Show Screen and Board</source>
        <translation>Bildschirm und Whiteboard anzeigen</translation>
    </message>
    <message>
        <source>Show Screen Only</source>
        <translation>Nur Bildschirm anzeigen</translation>
    </message>
    <message>
        <source>Toggle Scaling for Shared Screen Viewer</source>
        <translation>Skalierung der Bildschirmansicht umschalten</translation>
    </message>
    <message>
        <source>Zoom Out Shared Screen Viewer</source>
        <translation>Bildschirmansicht verkleinern</translation>
    </message>
    <message>
        <source>Zoom In Shared Screen Viewer</source>
        <translation>Bildschirmansicht vergrößern</translation>
    </message>
    <message>
        <source>Save Screen Capture of Presentation Area</source>
        <translation>Bildschirmfoto des Präsentationsbereichs speichern</translation>
    </message>
    <message>
        <source>Change Grading Directory</source>
        <translation>Bewertungsordner ändern</translation>
    </message>
    <message>
        <source>Reload Tabs</source>
        <translation>Registerkarten neu laden</translation>
    </message>
    <message>
        <source>Show or Hide Toolbars</source>
        <translation>Symbolleisten ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Whiteboard History</source>
        <translation>Whiteboard-Verlauf</translation>
    </message>
    <message>
        <source>&lt;b&gt;Room:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Raum:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>You are currently in this Meeting</source>
        <translation>Sie nehmen gerade an dieser Besprechung teil</translation>
    </message>
    <message>
        <source>You are currently watching this recording</source>
        <translation>Sie sehen gerade diese Aufzeichnung</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Undock Panel</source>
        <translation>Bereich abdocken</translation>
    </message>
    <message>
        <source>Hide Panel</source>
        <translation>Bereich ausblenden</translation>
    </message>
    <message>
        <source>Participant List (%1)</source>
        <translation>Teilnehmerliste (%1)</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Text-Chat</translation>
    </message>
    <message>
        <source>Make Text Smaller</source>
        <translation>Text verkleinern</translation>
    </message>
    <message>
        <source>Reset Text Size</source>
        <translation>Textgröße zurücksetzen</translation>
    </message>
    <message>
        <source>Make Text Bigger</source>
        <translation>Text vergrößern</translation>
    </message>
    <message>
        <source>Switch to Audio Tuning Wizard</source>
        <translation>Zum Audio-Einrichtungsassistenten wechseln</translation>
    </message>
    <message>
        <source>Start or Stop Recording the Meeting</source>
        <translation>Aufzeichnung der Besprechung starten oder beenden</translation>
    </message>
    <message>
        <source>Show Participant List, Hand Raise List and Text Chat</source>
        <translation>Teilnehmerliste, Handmeldungen und Text-Chat anzeigen</translation>
    </message>
    <message>
        <source>Raise or Lower Your Hand</source>
        <translation>Hand heben oder senken</translation>
    </message>
    <message>
        <source>Annotate Your Screen</source>
        <translation>Bildschirm beschriften</translation>
    </message>
    <message>
        <source>Show the Support Dialog</source>
        <translation>Support-Dialog anzeigen</translation>
    </message>
    <message>
        <source>Show the Call Information Dialog</source>
        <translation>Dialog mit Anrufinformationen anzeigen</translation>
    </message>
    <message>
        <source> Share
Screen</source>
        <translation> Bildschirm
freigeben</translation>
    </message>
    <message>
        <source>Share
Board</source>
        <translation>Whiteboard
freigeben</translation>
    </message>
    <message>
        <source>Show Floating Windows</source>
        <translation>Schwebende Fenster anzeigen</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>None Selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Please Add a Room</source>
        <translation>Bitte fügen Sie einen Raum hinzu</translation>
    </message>
    <message>
        <source>Please Select a Room</source>
        <translation>Bitte wählen Sie einen Raum aus</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>Show or Hide Your Room List</source>
        <translation>Raumliste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Click here to maximize
the presentation area.</source>
        <translation>Hier klicken, um den Präsentations-
bereich zu maximieren.</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>Meine Besprechungen</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>Meine Aufzeichnungen</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Anleitungsvideos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Room Actions</source>
        <translation>Raumaktionen</translation>
    </message>
    <message>
        <source>Recent Playback</source>
        <translation>Letzte Wiedergabe</translation>
    </message>
    <message>
        <source>Recent Room</source>
        <translation>Letzter Raum</translation>
    </message>
    <message>
        <source>&lt;b&gt;Presenter:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Präsentator:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Choose a room in the room list, or join a meeting by its access code.</source>
        <translation>Wählen Sie einen Raum in der Raumliste aus oder nehmen Sie mit dem Zugangscode an einer Besprechung teil.</translation>
    </message>
</context>
<context>
    <name>Annotation::AnnotationToolbar</name>
    <message>
        <source>Annotation</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Draw On Screen</source>
        <translation>Auf dem Bildschirm zeichnen</translation>
    </message>
    <message>
        <source>Draw On White Board</source>
        <translation>Auf dem Whiteboard zeichnen</translation>
    </message>
    <message>
        <source>Save Annotation</source>
        <translation>Anmerkung speichern</translation>
    </message>
    <message>
        <source>Load Annotation</source>
        <translation>Anmerkung laden</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set Pen Color</source>
        <translation>Stiftfarbe festlegen</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Draw Freehand</source>
        <translation>Freihand zeichnen</translation>
    </message>
    <message>
        <source>Draw Straight Lines</source>
        <translation>Gerade Linien zeichnen</translation>
    </message>
    <message>
        <source>Draw Pointing Arrow</source>
        <translation>Zeigepfeil zeichnen</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Draw Ellipse/Circle</source>
        <translation>Ellipse/Kreis zeichnen</translation>
    </message>
    <message>
        <source>Draw Rectangle/Square</source>
        <translation>Rechteck/Quadrat zeichnen</translation>
    </message>
    <message>
        <source>Save Annotation To File</source>
        <translation>Anmerkung in Datei speichern</translation>
    </message>
    <message>
        <source>No screen image was captured.</source>
        <translation>Es wurde kein Bildschirmbild aufgenommen.</translation>
    </message>
    <message>
        <source>The annotation could not be saved to %1: %2</source>
        <translation>Die Anmerkung konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>saveBgButtonMenu</source>
        <translation>saveBgButtonMenu</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Set Working Directory</source>
        <translation>Arbeitsordner festlegen</translation>
    </message>
    <message>
        <source>Set Filename Prefix</source>
        <translation>Dateinamenpräfix festlegen</translation>
    </message>
    <message>
        <source>Choose Working Directory</source>
        <translation>Arbeitsordner auswählen</translation>
    </message>
    <message>
        <source>Enter File Prefix</source>
        <translation>Dateipräfix eingeben</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Load Annotation From File</source>
        <translation>Anmerkung aus Datei laden</translation>
    </message>
    <message>
        <source>Working Directory</source>
        <translation>Arbeitsordner</translation>
    </message>
</context>
<context>
    <name>Annotation::TextDisplayFrame</name>
    <message>
        <source>Text Edit</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>Annotation::TextEditTool</name>
    <message>
        <source>Bold Text</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic Text</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline Text</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Justify Text</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Left Justify Text</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right Justify Text</source>
        <translation>Rechtsbündig</translation>
    </message>
</context>
<context>
    <name>Annotation::TextInput</name>
    <message>
        <source>Cancel Edit</source>
        <translation>Bearbeitung abbrechen</translation>
    </message>
    <message>
        <source>Edit Done</source>
        <translation>Bearbeitung fertig</translation>
    </message>
</context>
<context>
    <name>Annotation::WhiteBoard</name>
    <message>
        <source>Set Pen Size</source>
        <translation>Stiftstärke festlegen</translation>
    </message>
    <message>
        <source>Select pen size between 1 and 50:</source>
        <translation>Stiftstärke zwischen 1 und 50 wählen:</translation>
    </message>
</context>
<context>
    <name>ChatDockWidget</name>
    <message>
        <source>Public Chat</source>
        <translation>Öffentlicher Chat</translation>
    </message>
    <message>
        <source>All Moderators</source>
        <translation>Alle Moderatoren</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Text-Chat</translation>
    </message>
    <message>
        <source>Chat Not Allowed</source>
        <translation>Chat nicht erlaubt</translation>
    </message>
    <message>
        <source>Private Chat to &apos;%1&apos;</source>
        <translation>Privater Chat mit &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Chat-Nachricht hier eingeben:</translation>
    </message>
    <message>
        <source>Public Chat Not Allowed</source>
        <translation>Öffentlicher Chat nicht erlaubt</translation>
    </message>
    <message>
        <source>Chat from unknown removed</source>
        <translation>Chat von Unbekannt entfernt</translation>
    </message>
    <message>
        <source>Privately to %1</source>
        <translation>Privat an %1</translation>
    </message>
    <message>
        <source>%1 (publicly)</source>
        <translation>%1 (öffentlich)</translation>
    </message>
    <message>
        <source>This meeting does not allow public chat</source>
        <translation>Diese Besprechung erlaubt keinen öffentlichen Chat</translation>
    </message>
    <message>
        <source>This meeting does not allow private chat with %1</source>
        <translation>Diese Besprechung erlaubt keinen privaten Chat mit %1</translation>
    </message>
</context>
<context>
    <name>ColorPickerDropdown</name>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>CorvaPresenter</name>
    <message>
        <source>Installing Presenter Module...</source>
        <translation>Präsentationsmodul wird installiert...</translation>
    </message>
</context>
<context>
    <name>CorvaViewCall</name>
    <message>
        <source>Voice Call</source>
        <translation>Sprachanruf</translation>
    </message>
    <message>
        <source>Presenter View: %1</source>
        <translation>Präsentatoransicht: %1</translation>
    </message>
    <message>
        <source>Unknown Data Server Error (%1).  Please try again.</source>
        <translation>Unbekannter Fehler des Datenservers (%1).  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Join the meeting with the access code %1?</source>
        <translation>Der Besprechung mit dem Zugangscode %1 beitreten?</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>TQ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a firewall, or be blocked by a content filter</source>
        <translation>TQ5 konnte keine Verbindung zum Server herstellen. Möglicherweise ist Ihre Internetverbindung unterbrochen oder Sie werden von einer Firewall oder einem Inhaltsfilter blockiert</translation>
    </message>
    <message>
        <source>Invalid Access Code.</source>
        <translation>Ungültiger Zugangscode.</translation>
    </message>
    <message>
        <source>%1 not logged in.</source>
        <translation>%1 ist nicht angemeldet.</translation>
    </message>
    <message>
        <source>%1 already logged in from another location.</source>
        <translation>%1 ist bereits an einem anderen Ort angemeldet.</translation>
    </message>
    <message>
        <source>%1 already logged in from same location.</source>
        <translation>%1 ist bereits am selben Ort angemeldet.</translation>
    </message>
    <message>
        <source>Invalid Account.</source>
        <translation>Ungültiges Konto.</translation>
    </message>
    <message>
        <source>Data Server Connection Error</source>
        <translation>Verbindungsfehler zum Datenserver</translation>
    </message>
    <message>
        <source>Access denied to meeting (Invalid one-time password)</source>
        <translation>Zugang zur Besprechung verweigert (ungültiges Einmalkennwort)</translation>
    </message>
    <message>
        <source>Expired Account.</source>
        <translation>Abgelaufenes Konto.</translation>
    </message>
    <message>
        <source>Too many concurrent meetings</source>
        <translation>Zu viele gleichzeitige Besprechungen</translation>
    </message>
    <message>
        <source>Please try again later or Upgrade your Account</source>
        <translation>Bitte versuchen Sie es später erneut oder erweitern Sie Ihr Konto</translation>
    </message>
    <message>
        <source>Invalid Meeting.</source>
        <translation>Ungültige Besprechung.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Datei nicht gefunden oder Sie sind nicht der Besitzer der Datei.</translation>
    </message>
    <message>
        <source>Data Service Parameter Error.  Please Update your Software.</source>
        <translation>Parameterfehler des Datendienstes.  Bitte aktualisieren Sie Ihre Software.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Zugang außerhalb der geplanten Zeiten nicht erlaubt.</translation>
    </message>
    <message>
        <source>DNS Address Resolution Information Code.</source>
        <translation>Informationscode der DNS-Adressauflösung.</translation>
    </message>
    <message>
        <source>Data Call Rejected.</source>
        <translation>Datenanruf abgelehnt.</translation>
    </message>
    <message>
        <source>Invalid Data Session.</source>
        <translation>Ungültige Datensitzung.</translation>
    </message>
    <message>
        <source>Data Server Full.</source>
        <translation>Datenserver ausgelastet.</translation>
    </message>
    <message>
        <source>This Meeting is Full.
Please contact the host or moderator and request that the meeting capacity be adjusted so that you may join.</source>
        <translation>Diese Besprechung ist voll.
Bitte wenden Sie sich an den Gastgeber oder Moderator und bitten Sie darum, die Kapazität der Besprechung anzupassen, damit Sie beitreten können.</translation>
    </message>
    <message>
        <source>This Meeting is Locked.
Please contact the host or moderator and request that the meeting be unlocked so that you may join.</source>
        <translation>Diese Besprechung ist gesperrt.
Bitte wenden Sie sich an den Gastgeber oder Moderator und bitten Sie darum, die Besprechung zu entsperren, damit Sie beitreten können.</translation>
    </message>
    <message>
        <source>Password Required.</source>
        <translation>Kennwort erforderlich.</translation>
    </message>
    <message>
        <source>Invalid Password.</source>
        <translation>Ungültiges Kennwort.</translation>
    </message>
    <message>
        <source>Top Provider can not be contacted</source>
        <translation>Der oberste Anbieter ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <translation>Ungültiges Zertifikat.</translation>
    </message>
    <message>
        <source>Missing SSL Library.</source>
        <translation>SSL-Bibliothek fehlt.</translation>
    </message>
    <message>
        <source>Data Call Information Code</source>
        <translation>Informationscode des Datenanrufs</translation>
    </message>
    <message>
        <source>Software Update Required.</source>
        <translation>Software-Aktualisierung erforderlich.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>The meeting&apos;s server does not answer</source>
        <translation>Der Server der Besprechung antwortet nicht</translation>
    </message>
</context>
<context>
    <name>CorvaViewPresentation</name>
    <message>
        <source>Someone else</source>
        <translation>Jemand anderes</translation>
    </message>
    <message>
        <source>%1 is already presenting.  Do you want to present instead?</source>
        <translation>%1 präsentiert bereits.  Möchten Sie stattdessen präsentieren?</translation>
    </message>
    <message>
        <source>Screen Sharing Stopped</source>
        <translation>Bildschirmfreigabe beendet</translation>
    </message>
    <message>
        <source>Screen Sharing has been stopped because your display configuration has changed. Changes to display configuration must be made prior to screen share. Please try again.</source>
        <translation>Die Bildschirmfreigabe wurde beendet, weil sich Ihre Anzeigekonfiguration geändert hat. Änderungen an der Anzeigekonfiguration müssen vor der Bildschirmfreigabe vorgenommen werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um %1 zu öffnen</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>No system information tool is installed. This is what the client knows of the computer:</source>
        <translation>Es ist kein Systeminformationsprogramm installiert. Das weiß der Client über den Computer:</translation>
    </message>
</context>
<context>
    <name>DialController</name>
    <message>
        <source>This will allow guests to take control of of your system at any time.</source>
        <translation>Dadurch können Gäste jederzeit die Steuerung Ihres Systems übernehmen.</translation>
    </message>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>Vor dem Fortfahren muss eine erforderliche Aktualisierung installiert werden.</translation>
    </message>
    <message>
        <source>VoIP stack not properly initialized.</source>
        <translation>VoIP-Stack nicht richtig initialisiert.</translation>
    </message>
    <message>
        <source>You need to disconnect from the current meeting before you can use an autoconfig link. Please disconnect from the meeting and try again.</source>
        <translation>Sie müssen die Verbindung zur aktuellen Besprechung trennen, bevor Sie einen Autokonfigurationslink verwenden können. Bitte trennen Sie die Verbindung zur Besprechung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Enter Slave Mode?  </source>
        <translation>Slave-Modus aktivieren?  </translation>
    </message>
    <message>
        <source>Do you want to stop the recording?</source>
        <translation>Möchten Sie die Aufzeichnung beenden?</translation>
    </message>
    <message>
        <source>End meeting and disconnect everyone from room?</source>
        <translation>Besprechung beenden und alle Teilnehmer aus dem Raum trennen?</translation>
    </message>
    <message>
        <source>Exit current meeting?</source>
        <translation>Aktuelle Besprechung verlassen?</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing. Disconnect now?</source>
        <translation>Sie müssen Ihre aktuelle Besprechung trennen, bevor Sie wählen können. Jetzt trennen?</translation>
    </message>
    <message>
        <source>Your Voice connection has dropped unexpectedly. Please follow this link for additional information on how to resolve your issue:
&lt;a href=&apos;%1&apos;&gt;Click here.&lt;/a&gt;</source>
        <translation>Ihre Sprachverbindung wurde unerwartet unterbrochen. Weitere Informationen zur Lösung des Problems finden Sie unter diesem Link:
&lt;a href=&apos;%1&apos;&gt;Hier klicken.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>You are already in a meeting. Leave it before you join another one.</source>
        <translation>Sie sind bereits in einer Besprechung. Verlassen Sie sie, bevor Sie einer anderen beitreten.</translation>
    </message>
    <message>
        <source>Would you like to end the playback?</source>
        <translation>Möchten Sie die Wiedergabe beenden?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Would you like to end the meeting as well (this will disconnect everyone)?</source>
        <translation>Möchten Sie auch die Besprechung beenden (dadurch werden alle Teilnehmer getrennt)?</translation>
    </message>
    <message>
        <source>Don&apos;t Leave</source>
        <translation>Nicht verlassen</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Leave and End Meeting</source>
        <translation>Verlassen und Besprechung beenden</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Packet Capture</source>
        <translation>Paketmitschnitt</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Kontodetails</translation>
    </message>
    <message>
        <source>    Packet Capture Options    </source>
        <translation>    Optionen für den Paketmitschnitt    </translation>
    </message>
    <message>
        <source>Detect Packet Capture Driver</source>
        <translation>Treiber für Paketmitschnitt erkennen</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Mitschnitt starten</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Mitschnitt beenden</translation>
    </message>
    <message>
        <source>Send Capture to Support Team</source>
        <translation>Mitschnitt an das Support-Team senden</translation>
    </message>
    <message>
        <source>Packets Captured</source>
        <translation>Mitgeschnittene Pakete</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Dialog ausblenden</translation>
    </message>
    <message>
        <source>Get more details</source>
        <translation>Weitere Details</translation>
    </message>
    <message>
        <source>Please click on &quot;Get more details&quot; for instruction on how to install the required Packet Capture Driver</source>
        <translation>Bitte klicken Sie auf &quot;Weitere Details&quot;, um eine Anleitung zur Installation des erforderlichen Treibers für den Paketmitschnitt zu erhalten</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 wird hochgeladen</translation>
    </message>
    <message>
        <source>The packet capture could not start: %1</source>
        <translation>Der Paketmitschnitt konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>%1 Crash Reports found on your system.
Press &apos;Save&apos; to upload reports to Quillmark, or press &apos;Discard&apos; to delete the reports.</source>
        <translation>%1 Absturzberichte auf Ihrem System gefunden.
Klicken Sie auf &apos;Speichern&apos;, um die Berichte an Quillmark hochzuladen, oder auf &apos;Verwerfen&apos;, um die Berichte zu löschen.</translation>
    </message>
</context>
<context>
    <name>DialogBeGuestClass</name>
    <message>
        <source>Join a Meeting</source>
        <translation>An einer Besprechung teilnehmen</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogFiles</name>
    <message>
        <source>File Manager</source>
        <translation>Dateimanager</translation>
    </message>
    <message>
        <source>    Search Criteria    </source>
        <translation>    Suchkriterien    </translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Von Datum</translation>
    </message>
    <message>
        <source>To Date</source>
        <translation>Bis Datum</translation>
    </message>
    <message>
        <source>Current Files</source>
        <translation>Aktuelle Dateien</translation>
    </message>
    <message>
        <source>All Files (Current and Archived Files)</source>
        <translation>Alle Dateien (aktuelle und archivierte)</translation>
    </message>
    <message>
        <source>Archived Files</source>
        <translation>Archivierte Dateien</translation>
    </message>
    <message>
        <source>Use Date Range</source>
        <translation>Datumsbereich verwenden</translation>
    </message>
    <message>
        <source>Search Now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>File Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Auto Archive on Download</source>
        <translation>Beim Herunterladen automatisch archivieren</translation>
    </message>
    <message>
        <source>Disable Delete</source>
        <translation>Löschen deaktivieren</translation>
    </message>
    <message>
        <source>Search Criteria Changed. Click &quot;Search Now&quot;</source>
        <translation>Suchkriterien geändert. Klicken Sie auf &quot;Jetzt suchen&quot;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download Selected Files</source>
        <translation>Ausgewählte Dateien herunterladen</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Archive Selected Files</source>
        <translation>Ausgewählte Dateien archivieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Selected Files</source>
        <translation>Ausgewählte Dateien löschen</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>Hochladen...</translation>
    </message>
    <message>
        <source>Select File to Upload...</source>
        <translation>Datei zum Hochladen auswählen...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>Hochgeladen von</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>      Search Results      </source>
        <translation>      Suchergebnisse      </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore Selected Files from Archive</source>
        <translation>Ausgewählte Dateien aus dem Archiv wiederherstellen</translation>
    </message>
    <message>
        <source>&apos;From Date&apos; must be before or same as &apos;To Date&apos;</source>
        <translation>&apos;Von Datum&apos; muss vor oder gleich &apos;Bis Datum&apos; sein</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>Zurzeit sind keine Dateien ausgewählt.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 wird hochgeladen</translation>
    </message>
    <message>
        <source>%1 %2 selected files?</source>
        <translation>%1 %2 ausgewählte Dateien?</translation>
    </message>
    <message>
        <source>DELETE %1 Selected File(s)?</source>
        <translation>%1 ausgewählte Datei(en) LÖSCHEN?</translation>
    </message>
</context>
<context>
    <name>DialogGuestPrompt</name>
    <message>
        <source>Join a Meeting</source>
        <translation>An einer Besprechung teilnehmen</translation>
    </message>
    <message>
        <source>Please Provide the Session Information:</source>
        <translation>Bitte geben Sie die Sitzungsinformationen an:</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Show My Name As</source>
        <translation>Meinen Namen anzeigen als</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Frequent Guest</source>
        <translation>Häufiger Gast</translation>
    </message>
    <message>
        <source>(Add Shortcut to Desktop)</source>
        <translation>(Verknüpfung auf dem Desktop anlegen)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogHideWindowClass</name>
    <message>
        <source>TQ5 is still running...</source>
        <translation>TQ5 läuft noch...</translation>
    </message>
    <message>
        <source> &amp;Exit Application</source>
        <translation> Anwendung &amp;beenden</translation>
    </message>
    <message>
        <source>TQ5 will disconnect from any active calls, close the main window and close the tray icon.</source>
        <translation>TQ5 trennt alle aktiven Anrufe, schließt das Hauptfenster und entfernt das Symbol aus dem Infobereich.</translation>
    </message>
    <message>
        <source> &amp;Hide Application</source>
        <translation> Anwendung &amp;ausblenden</translation>
    </message>
    <message>
        <source>TQ5 will continue to run so that you can make and receive voice and web conferencing calls quickly.</source>
        <translation>TQ5 läuft weiter, damit Sie schnell Sprach- und Webkonferenzanrufe tätigen und annehmen können.</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Immer fragen</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>1) Dial Teleconference Number with Phone</source>
        <translation>1) Konferenznummer mit dem Telefon wählen</translation>
    </message>
    <message>
        <source>Emergency Backup Number:</source>
        <translation>Notfall-Ersatznummer:</translation>
    </message>
    <message>
        <source>Please contact the host for audio options for the session.</source>
        <translation>Bitte wenden Sie sich wegen der Audiooptionen der Sitzung an den Gastgeber.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Access Code was copied to the clipboard.</source>
        <translation>Der Zugangscode wurde in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>DialogInfoClass</name>
    <message>
        <source>Call Information</source>
        <translation>Anrufinformationen</translation>
    </message>
    <message>
        <source>Meeting Title</source>
        <translation>Titel der Besprechung</translation>
    </message>
    <message>
        <source>xxx</source>
        <translation>xxx</translation>
    </message>
    <message>
        <source>Access Code and PIN</source>
        <translation>Zugangscode und PIN</translation>
    </message>
    <message>
        <source>Copy Access Code to Clipboard</source>
        <translation>Zugangscode in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Teleconference Options</source>
        <translation>Telefonkonferenz-Optionen</translation>
    </message>
    <message>
        <source>  1) Dial Teleconference Number with Telephone</source>
        <translation>  1) Konferenznummer mit dem Telefon wählen</translation>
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
        <translation>Finnland: +358 9 2316 0400
Schweden: +46 8 5052 0400
Großbritannien: +44 20 3608 0400
USA: +1 212 555 0140
USA gebührenfrei**: +1 800 555 0140
Australien: +61 2 8015 0400
Hongkong: +852 3018 0400
Neuseeland: +64 9 801 0400
Südafrika: +27 11 083 0400</translation>
    </message>
    <message>
        <source>  2) Connect with TQ5</source>
        <translation>  2) Mit TQ5 verbinden</translation>
    </message>
    <message>
        <source>Connect with TQ5 Now*</source>
        <translation>Jetzt mit TQ5 verbinden*</translation>
    </message>
    <message>
        <source>* No additional charges apply.
** Only available in 
select conferences</source>
        <translation>* Es fallen keine zusätzlichen Kosten an.
** Nur in ausgewählten
Konferenzen verfügbar</translation>
    </message>
</context>
<context>
    <name>DialogRecord</name>
    <message>
        <source>You must be connected to a call first to record it</source>
        <translation>Sie müssen zuerst mit einem Anruf verbunden sein, um ihn aufzuzeichnen</translation>
    </message>
    <message>
        <source>You can not alter this recording</source>
        <translation>Sie können diese Aufzeichnung nicht ändern</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot; (%2)</source>
        <translation>Aufzeichnung von &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Möchten Sie die Aufzeichnung in dieser Besprechung freigeben?</translation>
    </message>
    <message>
        <source>Stopping Recording</source>
        <translation>Aufzeichnung wird beendet</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Can Not Stop Recording</source>
        <translation>Aufzeichnung kann nicht beendet werden</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Not Recording</source>
        <translation>Keine Aufzeichnung</translation>
    </message>
    <message>
        <source>Can Not Start Recording</source>
        <translation>Aufzeichnung kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Can Not Record a Recording</source>
        <translation>Eine Aufzeichnung kann nicht aufgezeichnet werden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2</source>
        <translation>Aufzeichnung &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>Aufzeichnung läuft</translation>
    </message>
    <message>
        <source>Please select or enter Recording to play first</source>
        <translation>Bitte wählen Sie zuerst eine Aufzeichnung zur Wiedergabe aus oder geben Sie sie ein</translation>
    </message>
    <message>
        <source>You may not play this recording while already in a session.</source>
        <translation>Sie können diese Aufzeichnung nicht abspielen, während Sie sich bereits in einer Sitzung befinden.</translation>
    </message>
    <message>
        <source>Could not start Playing %1 into Session %2</source>
        <translation>Wiedergabe von %1 in Sitzung %2 konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Playback of %1 into %2 starting...</source>
        <translation>Wiedergabe von %1 in %2 wird gestartet...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe läuft</translation>
    </message>
    <message>
        <source>Not Playing</source>
        <translation>Keine Wiedergabe</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Wiedergabe anhalten</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Wiedergabe starten</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Wiedergabe fortsetzen</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Wiedergabe beendet</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Möchten Sie die Aufzeichnung
%1 wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>DialogRecordClass</name>
    <message>
        <source>Recorder</source>
        <translation>Rekorder</translation>
    </message>
    <message>
        <source>Goto Beginning</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Last Section</source>
        <translation>Vorheriger Abschnitt</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Wiedergabe beenden</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Vorspulen</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>Nächster Abschnitt</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Manage Online</source>
        <translation>Online verwalten</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Playback Progress</source>
        <translation>Wiedergabefortschritt</translation>
    </message>
    <message>
        <source>Recorded Meetings</source>
        <translation>Aufgezeichnete Besprechungen</translation>
    </message>
    <message>
        <source>Recording and Playback Status</source>
        <translation>Status von Aufzeichnung und Wiedergabe</translation>
    </message>
</context>
<context>
    <name>DialogRecordInfoClass</name>
    <message>
        <source>Recording Info</source>
        <translation>Informationen zur Aufzeichnung</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beschreibung</translation>
    </message>
    <message>
        <source>Hide Dialog while Recording</source>
        <translation>Dialog während der Aufzeichnung ausblenden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogShortcutClass</name>
    <message>
        <source>Create User Shortcut</source>
        <translation>Benutzerverknüpfung anlegen</translation>
    </message>
    <message>
        <source>Shortcut Name</source>
        <translation>Name der Verknüpfung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Verknüpfung anlegen</translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Kontodetails</translation>
    </message>
    <message>
        <source>Provide Feedback On Your Experience or Request Email Support</source>
        <translation>Feedback zu Ihren Erfahrungen geben oder Support per E-Mail anfordern</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Protokolle hochladen</translation>
    </message>
    <message>
        <source>Upload Screenshot</source>
        <translation>Bildschirmfoto hochladen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Retake</source>
        <translation>Neu aufnehmen</translation>
    </message>
    <message>
        <source>Screen Shot Preview</source>
        <translation>Vorschau des Bildschirmfotos</translation>
    </message>
    <message>
        <source>Open Packet Capture Dialog</source>
        <translation>Dialog für den Paketmitschnitt öffnen</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Dialog ausblenden</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Ungültige E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Please enter a valid email address before submitting the support request.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein, bevor Sie die Support-Anfrage absenden.</translation>
    </message>
    <message>
        <source>Uploading screen shot</source>
        <translation>Bildschirmfoto wird hochgeladen</translation>
    </message>
    <message>
        <source>Thank you for your support request.</source>
        <translation>Vielen Dank für Ihre Support-Anfrage.</translation>
    </message>
    <message>
        <source>Thank you. We appreciate your feedback!</source>
        <translation>Vielen Dank. Wir freuen uns über Ihr Feedback!</translation>
    </message>
    <message>
        <source>Error submitting request. Please try again</source>
        <translation>Fehler beim Absenden der Anfrage. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>My Email</source>
        <translation>Meine E-Mail</translation>
    </message>
</context>
<context>
    <name>DialogTransferClass</name>
    <message>
        <source>Transfer Call</source>
        <translation>Anruf weiterleiten</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogVoipTuner</name>
    <message>
        <source>You will be disconnected from your current meeting. Do you wish to continue?</source>
        <translation>Die Verbindung zu Ihrer aktuellen Besprechung wird getrennt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>No test running</source>
        <translation>Kein Test läuft</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>Nicht getestet</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test läuft...</translation>
    </message>
    <message>
        <source>Do you hear audio from the correct device?</source>
        <translation>Hören Sie den Ton vom richtigen Gerät?</translation>
    </message>
    <message>
        <source>Playing audio using &quot;%1&quot;</source>
        <translation>Ton wird über &quot;%1&quot; abgespielt</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>BESTANDEN</translation>
    </message>
    <message>
        <source>Do you still hear audio?</source>
        <translation>Hören Sie den Ton noch?</translation>
    </message>
    <message>
        <source>Playing audio from the server.</source>
        <translation>Ton wird vom Server abgespielt.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Click Yes if your voice was acceptable when it is played back</source>
        <translation>Klicken Sie auf Ja, wenn Ihre Stimme bei der Wiedergabe gut zu verstehen war</translation>
    </message>
    <message>
        <source>Speak into your microphone. Testing &quot;%1&quot;</source>
        <translation>Sprechen Sie in Ihr Mikrofon. &quot;%1&quot; wird getestet</translation>
    </message>
    <message>
        <source>Congratulations!  Your successfully configured your audio settings.&lt;br /&gt;&lt;br /&gt;You can close the tuner window now.</source>
        <translation>Herzlichen Glückwunsch!  Sie haben Ihre Audioeinstellungen erfolgreich eingerichtet.&lt;br /&gt;&lt;br /&gt;Sie können das Einrichtungsfenster jetzt schließen.</translation>
    </message>
    <message>
        <source>No speaker devices found!</source>
        <translation>Keine Lautsprecher gefunden!</translation>
    </message>
    <message>
        <source>No microphone devices found!</source>
        <translation>Keine Mikrofone gefunden!</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Lautstärkeregelung</translation>
    </message>
</context>
<context>
    <name>DialogVoipTunerClass</name>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Audio-Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Before starting the test, please make sure that your microphone and speakers are connected and the volume settings are at a comfortable level.</source>
        <translation>Bitte stellen Sie vor dem Test sicher, dass Mikrofon und Lautsprecher angeschlossen sind und die Lautstärke angenehm eingestellt ist.</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Audio-Systemsteuerung</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Test abbrechen</translation>
    </message>
    <message>
        <source>    Test Details    </source>
        <translation>    Testdetails    </translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Keine Vorschläge</translation>
    </message>
    <message>
        <source>Speaker Test</source>
        <translation>Lautsprechertest</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Verbindungstest</translation>
    </message>
    <message>
        <source>Microphone Test</source>
        <translation>Mikrofontest</translation>
    </message>
    <message>
        <source>Not Testing....</source>
        <translation>Kein Test....</translation>
    </message>
    <message>
        <source>Not Testing...</source>
        <translation>Kein Test...</translation>
    </message>
    <message>
        <source>    Question?    </source>
        <translation>    Frage?    </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>HandRaiseDockWidget</name>
    <message>
        <source>%1 (me)</source>
        <translation>%1 (ich)</translation>
    </message>
</context>
<context>
    <name>InComingDialog</name>
    <message>
        <source>InComing Call: </source>
        <translation>Eingehender Anruf: </translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>Anrufer-ID</translation>
    </message>
    <message>
        <source>to</source>
        <translation>an</translation>
    </message>
</context>
<context>
    <name>InComingDialogClass</name>
    <message>
        <source>Answer Incoming Call?</source>
        <translation>Eingehenden Anruf annehmen?</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
</context>
<context>
    <name>Item</name>
    <message>
        <source>Enter text</source>
        <translation>Text eingeben</translation>
    </message>
</context>
<context>
    <name>KR::BpmnToolBar</name>
    <message>
        <source>Diagrams</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Start Event</source>
        <translation>Startereignis</translation>
    </message>
    <message>
        <source>Intermediate Event</source>
        <translation>Zwischenereignis</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Endereignis</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Task Activity</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Sub Process Activity</source>
        <translation>Teilprozess</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation>Verbinder</translation>
    </message>
    <message>
        <source>Sequence Flow</source>
        <translation>Sequenzfluss</translation>
    </message>
    <message>
        <source>Message Flow</source>
        <translation>Nachrichtenfluss</translation>
    </message>
    <message>
        <source>Association Flow</source>
        <translation>Assoziation</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Data Object</source>
        <translation>Datenobjekt</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>KR::BrevlowApi</name>
    <message>
        <source>Select Grading Base Folder</source>
        <translation>Basisordner für Bewertungen auswählen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>The file %1 may run a program on this computer. Open it?</source>
        <translation>Die Datei %1 kann ein Programm auf diesem Computer ausführen. Öffnen?</translation>
    </message>
    <message>
        <source>Cannot Access Folder</source>
        <translation>Kein Zugriff auf den Ordner</translation>
    </message>
    <message>
        <source>Cannot access the Grading Folder : %1</source>
        <translation>Kein Zugriff auf den Bewertungsordner: %1</translation>
    </message>
</context>
<context>
    <name>KR::CAppChooser</name>
    <message>
        <source>&amp;Highest Quality, for high color graphics only (slower)</source>
        <translation>&amp;Höchste Qualität, nur für farbintensive Grafiken (langsamer)</translation>
    </message>
    <message>
        <source>High Quality (&amp;recommended)</source>
        <translation>Hohe Qualität (&amp;empfohlen)</translation>
    </message>
    <message>
        <source>&amp;Medium Quality, limited colors (faster)</source>
        <translation>&amp;Mittlere Qualität, begrenzte Farben (schneller)</translation>
    </message>
    <message>
        <source>&amp;Low Quality, black and white (fastest)</source>
        <translation>&amp;Niedrige Qualität, schwarz-weiß (am schnellsten)</translation>
    </message>
    <message>
        <source>Share Screen Settings</source>
        <translation>Einstellungen der Bildschirmfreigabe</translation>
    </message>
    <message>
        <source>Select an Application to Share: (Clear regions to share Applications)</source>
        <translation>Anwendung zum Freigeben auswählen: (Bereiche löschen, um Anwendungen freizugeben)</translation>
    </message>
    <message>
        <source>Hidden regions of Shared Applications appear solid Green to Guests</source>
        <translation>Verdeckte Bereiche freigegebener Anwendungen erscheinen für Gäste grün</translation>
    </message>
    <message>
        <source>Choose Region</source>
        <translation>Bereich wählen</translation>
    </message>
    <message>
        <source>Remove All Regions</source>
        <translation>Alle Bereiche entfernen</translation>
    </message>
    <message>
        <source>Custom Region</source>
        <translation>Benutzerdefinierter Bereich</translation>
    </message>
    <message>
        <source>    Presentation Quality    </source>
        <translation>    Präsentationsqualität    </translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Freigabe starten</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitore</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Is Shared</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Note that hidden areas will be appear Green to Guests</source>
        <translation>Beachten Sie, dass verdeckte Bereiche für Gäste grün erscheinen</translation>
    </message>
    <message>
        <source>Is Not Shared</source>
        <translation>Nicht freigegeben</translation>
    </message>
    <message>
        <source>Select to share</source>
        <translation>Zum Freigeben auswählen</translation>
    </message>
    <message>
        <source>Select an Application to Share:</source>
        <translation>Anwendung zum Freigeben auswählen:</translation>
    </message>
</context>
<context>
    <name>KR::ColorPicker</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Dark Pink</source>
        <translation>Dunkelrosa</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>Sekundärfarbe</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Primärfarbe</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation>Standardfarben</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Farben tauschen</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Weitere Farben</translation>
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
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Keine Farbe</translation>
    </message>
    <message>
        <source>Stop Highlighting</source>
        <translation>Hervorheben beenden</translation>
    </message>
</context>
<context>
    <name>KR::DialogUrlText</name>
    <message>
        <source>Text to display: </source>
        <translation>Anzuzeigender Text: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>Warning: The URL is not in the suggested format.</source>
        <translation>Warnung: Die URL hat nicht das empfohlene Format.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Adding URL</source>
        <translation>URL wird hinzugefügt</translation>
    </message>
</context>
<context>
    <name>KR::Document</name>
    <message>
        <source>Error dropping</source>
        <translation>Fehler beim Ablegen</translation>
    </message>
    <message>
        <source>Not all of the dropped items couldn&apos;t be processed into images.
Please only drop image files.</source>
        <translation>Nicht alle abgelegten Elemente konnten zu Bildern verarbeitet werden.
Bitte legen Sie nur Bilddateien ab.</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Folie nicht groß genug</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>Der eingefügte Inhalt ist größer als die Folie.
Möchten Sie die Größe der Folie an den Inhalt anpassen
oder den Inhalt an die Folie anpassen?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Foliengröße ändern</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Inhalt skalieren</translation>
    </message>
</context>
<context>
    <name>KR::DocumentToolBar</name>
    <message>
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Vollfarbe</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Gestrichelte Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>Regelmäßiges Vieleck</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>Siebeneck</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Achteck</translation>
    </message>
    <message>
        <source>Freehand Polygon</source>
        <translation>Freihand-Vieleck</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>Bild-URL</translation>
    </message>
</context>
<context>
    <name>KR::GraphicsScene</name>
    <message>
        <source>Slide not large enough</source>
        <translation>Folie nicht groß genug</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
 Do you want to enlarge the slide to fit the contents
 or scale the contents to fit the slide?</source>
        <translation>Der eingefügte Inhalt ist größer als die Folie.
 Möchten Sie die Folie an den Inhalt anpassen
 oder den Inhalt an die Folie anpassen?</translation>
    </message>
    <message>
        <source>Enlarge Slide</source>
        <translation>Folie vergrößern</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Inhalt skalieren</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>KR::HiddenUndoItemsListModel</name>
    <message>
        <source>Begin Edit</source>
        <translation>Bearbeitung beginnen</translation>
    </message>
</context>
<context>
    <name>KR::KrRecordedVideoList</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Möchten Sie die Aufzeichnung
%1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected recordings?</source>
        <translation>Möchten Sie die ausgewählten Aufzeichnungen wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Möchten Sie die Aufzeichnung in dieser Besprechung freigeben?</translation>
    </message>
    <message>
        <source>You can share this recorded session via the following link: %1

Copy the Link to the Clipboard?</source>
        <translation>Sie können diese aufgezeichnete Sitzung über den folgenden Link freigeben: %1

Link in die Zwischenablage kopieren?</translation>
    </message>
</context>
<context>
    <name>KR::KrSessionOptions</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Verbindung trennen und den ausgewählten Raum wählen?</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Fernsupport beenden</translation>
    </message>
    <message>
        <source>Click to Stop Remote Support</source>
        <translation>Klicken, um den Fernsupport zu beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter once the meeting is locked.</source>
        <translation>Möchten Sie diese Besprechung wirklich sperren?  Wer getrennt wird, kann nach dem Sperren nicht wieder beitreten.</translation>
    </message>
</context>
<context>
    <name>KR::KrViewer</name>
    <message>
        <source>%1% saturation </source>
        <translation>%1% Sättigung </translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation>Skaliert</translation>
    </message>
    <message>
        <source>View Locked</source>
        <translation>Ansicht gesperrt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Normal anzeigen</translation>
    </message>
    <message>
        <source>Show Scaled</source>
        <translation>Skaliert anzeigen</translation>
    </message>
    <message>
        <source>View Unlocked</source>
        <translation>Ansicht entsperrt</translation>
    </message>
    <message>
        <source>Play From Beginning</source>
        <translation>Von Anfang an abspielen</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Play Duration</source>
        <translation>Wiedergabedauer</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Wiedergabe fortsetzen</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Wiedergabe anhalten</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Wiedergabeposition</translation>
    </message>
</context>
<context>
    <name>KR::KrWebView</name>
    <message>
        <source>Web authentication failed. Cannot edit sessions.</source>
        <translation>Webauthentifizierung fehlgeschlagen. Sitzungen können nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>Network Cache HTTP Directory (%1) was not cleared.</source>
        <translation>Der HTTP-Ordner des Netzwerkcaches (%1) wurde nicht geleert.</translation>
    </message>
    <message>
        <source>Network Cache HTTPS Directory (%1) was not cleared.</source>
        <translation>Der HTTPS-Ordner des Netzwerkcaches (%1) wurde nicht geleert.</translation>
    </message>
    <message>
        <source>Clear Network Cache</source>
        <translation>Netzwerkcache leeren</translation>
    </message>
</context>
<context>
    <name>KR::Login</name>
    <message>
        <source>Join a Meeting or
 Play a Recording</source>
        <translation>An einer Besprechung teilnehmen oder
 eine Aufzeichnung abspielen</translation>
    </message>
    <message>
        <source>New users, or to switch users, please close this window by clicking the &quot;Exit&quot; button below, and in Brevlow click &lt;br&gt;&lt;b&gt;&quot;TQ5 As Me&quot;&lt;/b&gt;</source>
        <translation>Neue Benutzer oder zum Wechseln des Benutzers schließen Sie bitte dieses Fenster mit der Schaltfläche &quot;Beenden&quot; unten und klicken Sie in Brevlow auf &lt;br&gt;&lt;b&gt;&quot;TQ5 As Me&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Auto-Login (Brevlow Users)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Automatische Anmeldung (Brevlow-Benutzer)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Besprechung beitreten</translation>
    </message>
    <message>
        <source>Test Setup</source>
        <translation>Einrichtung testen</translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation>Anmeldeinformationen</translation>
    </message>
    <message>
        <source>Invalid username or password on
%1</source>
        <translation>Ungültiger Benutzername oder ungültiges Kennwort auf
%1</translation>
    </message>
    <message>
        <source>You are logged out, server is set to
%1</source>
        <translation>Sie sind abgemeldet, der Server ist eingestellt auf
%1</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Server ändern</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Server (Changing your server will log you out):</source>
        <translation>Server (beim Wechsel des Servers werden Sie abgemeldet):</translation>
    </message>
</context>
<context>
    <name>KR::PointerDialog</name>
    <message>
        <source>Pointers</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>My Pointer</source>
        <translation>Mein Zeiger</translation>
    </message>
    <message>
        <source>Click to Point</source>
        <translation>Zum Zeigen klicken</translation>
    </message>
    <message>
        <source>Follows Mouse</source>
        <translation>Folgt der Maus</translation>
    </message>
    <message>
        <source>Guest Pointers</source>
        <translation>Zeiger der Gäste</translation>
    </message>
    <message>
        <source>Visible to me</source>
        <translation>Für mich sichtbar</translation>
    </message>
    <message>
        <source>Visible to others</source>
        <translation>Für andere sichtbar</translation>
    </message>
    <message>
        <source>Do not display names with Pointer</source>
        <translation>Namen nicht am Zeiger anzeigen</translation>
    </message>
    <message>
        <source>Display names with Pointer</source>
        <translation>Namen am Zeiger anzeigen</translation>
    </message>
    <message>
        <source>Clear Pointers</source>
        <translation>Zeiger löschen</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Unlock Pointers</source>
        <translation>Zeiger entsperren</translation>
    </message>
    <message>
        <source>Lock Pointers</source>
        <translation>Zeiger sperren</translation>
    </message>
</context>
<context>
    <name>KR::RotateDialog</name>
    <message>
        <source>Custom Rotation</source>
        <translation>Benutzerdefinierte Drehung</translation>
    </message>
    <message>
        <source>Angle (Degrees)</source>
        <translation>Winkel (Grad)</translation>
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
        <translation>Tipp: Halten Sie die Umschalttaste gedrückt, um in 15°-Schritten einzurasten </translation>
    </message>
</context>
<context>
    <name>KR::ScreenCaptureWidget</name>
    <message>
        <source>Accept (Return)</source>
        <translation>Übernehmen (Eingabe)</translation>
    </message>
    <message>
        <source>Cancel (Escape)</source>
        <translation>Abbrechen (Escape)</translation>
    </message>
    <message>
        <source>Save in new workbook (Shift + Return)</source>
        <translation>In neuer Arbeitsmappe speichern (Umschalt + Eingabe)</translation>
    </message>
</context>
<context>
    <name>KR::ScreenRegionWidget</name>
    <message>
        <source>You are in a Full Screen default region.
To share this region, click the Start Sharing button.

To create your own region, first click the Remove All Regions button.</source>
        <translation>Sie befinden sich in einem Standardbereich für den Vollbildschirm.
Um diesen Bereich freizugeben, klicken Sie auf die Schaltfläche Freigabe starten.

Um einen eigenen Bereich anzulegen, klicken Sie zuerst auf die Schaltfläche Alle Bereiche entfernen.</translation>
    </message>
    <message>
        <source>Click and Drag to move a region.</source>
        <translation>Klicken und ziehen, um einen Bereich zu verschieben.</translation>
    </message>
    <message>
        <source>Click and Drag to create a region.</source>
        <translation>Klicken und ziehen, um einen Bereich anzulegen.</translation>
    </message>
    <message>
        <source>

Right Click and Drag to create a hidden region.</source>
        <translation>

Mit der rechten Maustaste klicken und ziehen, um einen verdeckten Bereich anzulegen.</translation>
    </message>
</context>
<context>
    <name>KR::TextEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>KR::TextMiniToolbar</name>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Bold (</source>
        <translation>Fett (</translation>
    </message>
    <message>
        <source>Italic (</source>
        <translation>Kursiv (</translation>
    </message>
    <message>
        <source>Underline (</source>
        <translation>Unterstrichen (</translation>
    </message>
    <message>
        <source>Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button</source>
        <translation>Textmarkerfarbe - um die Farbe zu ändern, wählen Sie eine Farbe aus dem Auswahlfeld neben der Schaltfläche für den Textmarkermodus</translation>
    </message>
    <message>
        <source>Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it</source>
        <translation>Textmarkermodus ein- oder ausschalten - in diesem Modus können Sie Text durch Ziehen markieren und hervorheben</translation>
    </message>
    <message>
        <source>Text Formatting</source>
        <translation>Textformatierung</translation>
    </message>
</context>
<context>
    <name>KR::TroubleShootingApi</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to dial %1. Dial now?</source>
        <translation>Die Seite zur Fehlerbehebung möchte %1 wählen. Jetzt wählen?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to record the network traffic of this computer. Start the capture?</source>
        <translation>Die Seite zur Fehlerbehebung möchte den Netzwerkverkehr dieses Computers mitschneiden. Mitschnitt starten?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to send the last network capture to the service. Send it?</source>
        <translation>Die Seite zur Fehlerbehebung möchte den letzten Netzwerkmitschnitt an den Dienst senden. Senden?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to download the client&apos;s update. Download it?</source>
        <translation>Die Seite zur Fehlerbehebung möchte die Aktualisierung des Clients herunterladen. Herunterladen?</translation>
    </message>
</context>
<context>
    <name>KR::UndoGroup</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
</context>
<context>
    <name>KR::UrlMiniToolbar</name>
    <message>
        <source>Launch For Everyone</source>
        <translation>Für alle öffnen</translation>
    </message>
    <message>
        <source>Launch For Me</source>
        <translation>Für mich öffnen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>KR::WbImageUpload</name>
    <message>
        <source>Upload Failed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The image failed the upload to the server.</source>
        <translation>Das Bild konnte nicht auf den Server hochgeladen werden.</translation>
    </message>
</context>
<context>
    <name>KR::WbPropertiesBar</name>
    <message>
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Vollfarbe</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Pen line width</source>
        <translation>Linienbreite des Stifts</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <source>Number of polygon&apos;s sides</source>
        <translation>Anzahl der Seiten des Vielecks</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Fill style</source>
        <translation>Füllstil</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Schriftfamilie</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Blocksatz</translation>
    </message>
</context>
<context>
    <name>KR::WbYoutubeDownloader</name>
    <message>
        <source>Cannot get video id for %1</source>
        <translation>Video-ID für %1 kann nicht ermittelt werden</translation>
    </message>
    <message>
        <source>Error processing youtube information</source>
        <translation>Fehler beim Verarbeiten der YouTube-Informationen</translation>
    </message>
</context>
<context>
    <name>KR::WhiteBoardWindow</name>
    <message>
        <source>Not initialized</source>
        <translation>Nicht initialisiert</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Whiteboard</source>
        <translation>Whiteboard-Freigabe &amp;starten</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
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
        <translation>Whiteboard-Freigabe anhalten</translation>
    </message>
    <message>
        <source>Pau&amp;se Sharing Whiteboard</source>
        <translation>Whiteboard-Freigabe an&amp;halten</translation>
    </message>
    <message>
        <source>Start Sharing Whiteboard</source>
        <translation>Whiteboard-Freigabe starten</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Please upgrade your client and reconnect</source>
        <translation>Bitte aktualisieren Sie Ihren Client und verbinden Sie sich erneut</translation>
    </message>
    <message>
        <source>Client Not Compatible</source>
        <translation>Client nicht kompatibel</translation>
    </message>
    <message>
        <source>Cannot be presenter</source>
        <translation>Kann nicht Präsentator sein</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Präsentation übernehmen</translation>
    </message>
    <message>
        <source>Take Pre&amp;sentation</source>
        <translation>Präsentation über&amp;nehmen</translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation>URL eingeben</translation>
    </message>
    <message>
        <source>Enter Url:</source>
        <translation>URL eingeben:</translation>
    </message>
    <message>
        <source>Blank Image</source>
        <translation>Leeres Bild</translation>
    </message>
    <message>
        <source>The image you captured is blank (all black).
If you believe this to be a problem, would you like to visit a webpage to help diagnose the issue?</source>
        <translation>Das aufgenommene Bild ist leer (ganz schwarz).
Wenn Sie glauben, dass dies ein Problem ist, möchten Sie eine Webseite zur Diagnose des Problems besuchen?</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>The presenter asks to open this address:
%1

Open it?</source>
        <translation>Der Präsentator möchte diese Adresse öffnen:
%1

Öffnen?</translation>
    </message>
    <message>
        <source>Cannot Paste</source>
        <translation>Einfügen nicht möglich</translation>
    </message>
    <message>
        <source>Cannot paste the information from the clipboard.</source>
        <translation>Die Informationen aus der Zwischenablage können nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alles entfernen</translation>
    </message>
    <message>
        <source>This action will remove everything on the slide and cannot be undone.
Do you want to continue?</source>
        <translation>Diese Aktion entfernt alles auf der Folie und kann nicht rückgängig gemacht werden.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Speichern bestätigen</translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation> ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Error Saving Image</source>
        <translation>Fehler beim Speichern des Bildes</translation>
    </message>
    <message>
        <source>There was an error saving the slide as in the selected format.</source>
        <translation>Beim Speichern der Folie im ausgewählten Format ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Error Saving as PDF</source>
        <translation>Fehler beim Speichern als PDF</translation>
    </message>
    <message>
        <source> cannot be opened for writing.
Please ensure that the file is not already open.</source>
        <translation> kann nicht zum Schreiben geöffnet werden.
Bitte stellen Sie sicher, dass die Datei nicht bereits geöffnet ist.</translation>
    </message>
    <message>
        <source> cannot be saved.
Please ensure that there is enough avaible disk space.</source>
        <translation> kann nicht gespeichert werden.
Bitte stellen Sie sicher, dass genügend Speicherplatz verfügbar ist.</translation>
    </message>
    <message>
        <source>Can&apos;t Print Workbook</source>
        <translation>Arbeitsmappe kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>You do not have permission to print this workbook.</source>
        <translation>Sie haben keine Berechtigung, diese Arbeitsmappe zu drucken.</translation>
    </message>
    <message>
        <source>Temporary File</source>
        <translation>Temporäre Datei</translation>
    </message>
    <message>
        <source>Warning: This file is saved in a Temporary Directory. Please save to a different location.</source>
        <translation>Warnung: Diese Datei ist in einem temporären Ordner gespeichert. Bitte speichern Sie sie an einem anderen Ort.</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Dokument speichern</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);;PDF files (*.pdf)</source>
        <translation>Quillmark-Dateien (*.krd);;PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation>Sicherungsfehler</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
Continue saving without a backup?</source>
        <translation>Die Datei konnte vor dem Speichern nicht gesichert werden.
Ohne Sicherung weiter speichern?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>Speichern in %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Dokument öffnen</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);; Quillmark backup files (*.bak)</source>
        <translation>Quillmark-Dateien (*.krd);; Quillmark-Sicherungsdateien (*.bak)</translation>
    </message>
    <message>
        <source>Autosave found.</source>
        <translation>Automatische Sicherung gefunden.</translation>
    </message>
    <message>
        <source>TQ5 detected a newer version of this workbook that was autosaved to: %1

Would you like to open the autosaved filed instead?</source>
        <translation>TQ5 hat eine neuere Version dieser Arbeitsmappe gefunden, die automatisch gespeichert wurde unter: %1

Möchten Sie stattdessen die automatisch gespeicherte Datei öffnen?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information may be lost</source>
        <translation>Informationen können verloren gehen</translation>
    </message>
    <message>
        <source>Compressing the workbook will remove some historical items to reduce the file size. Do you wish to continue?</source>
        <translation>Beim Komprimieren der Arbeitsmappe werden einige Verlaufselemente entfernt, um die Dateigröße zu verringern. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>The workbook needs to be saved before it can be compressed.

Do you wish to save it now and continue?</source>
        <translation>Die Arbeitsmappe muss gespeichert werden, bevor sie komprimiert werden kann.

Möchten Sie sie jetzt speichern und fortfahren?</translation>
    </message>
    <message>
        <source>Compress And Save Document</source>
        <translation>Dokument komprimieren und speichern</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd)</source>
        <translation>Quillmark-Dateien (*.krd)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</translation>
    </message>
    <message>
        <source>New Background Image</source>
        <translation>Neues Hintergrundbild</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>There is no image in the clipboard to paste as the background.</source>
        <translation>In der Zwischenablage ist kein Bild, das als Hintergrund eingefügt werden kann.</translation>
    </message>
    <message>
        <source>Load Image From URL</source>
        <translation>Bild von URL laden</translation>
    </message>
    <message>
        <source>Enter the URL for the image.</source>
        <translation>Geben Sie die URL des Bildes ein.</translation>
    </message>
    <message>
        <source>Only web addresses (http or https) without a user name can be loaded.</source>
        <translation>Es können nur Webadressen (http oder https) ohne Benutzernamen geladen werden.</translation>
    </message>
    <message>
        <source>Download Image Error</source>
        <translation>Fehler beim Herunterladen des Bildes</translation>
    </message>
    <message>
        <source>Downloading image for background, error: %1</source>
        <translation>Herunterladen des Hintergrundbildes, Fehler: %1</translation>
    </message>
    <message>
        <source>Redirect refused</source>
        <translation>Weiterleitung abgelehnt</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>Downloading image by URL, error: %1</source>
        <translation>Herunterladen des Bildes über URL, Fehler: %1</translation>
    </message>
    <message>
        <source>Invalid image file</source>
        <translation>Ungültige Bilddatei</translation>
    </message>
    <message>
        <source>Download Image Test</source>
        <translation>Test: Bild herunterladen</translation>
    </message>
    <message>
        <source>Downloading image by URL: SUCCESS</source>
        <translation>Herunterladen des Bildes über URL: ERFOLGREICH</translation>
    </message>
    <message>
        <source>Pointers Locked</source>
        <translation>Zeiger gesperrt</translation>
    </message>
    <message>
        <source>Pointers Unlocked</source>
        <translation>Zeiger entsperrt</translation>
    </message>
    <message>
        <source>Take Presentation?</source>
        <translation>Präsentation übernehmen?</translation>
    </message>
    <message>
        <source>There is another user presenting.
Do you want to present instead?</source>
        <translation>Ein anderer Benutzer präsentiert gerade.
Möchten Sie stattdessen präsentieren?</translation>
    </message>
    <message>
        <source>Re&amp;sume Sharing Whiteboard</source>
        <translation>Whiteboard-Freigabe &amp;fortsetzen</translation>
    </message>
    <message>
        <source>Present First</source>
        <translation>Zuerst präsentieren</translation>
    </message>
    <message>
        <source>Please start presenting the workbook before sharing a copy of a slide.</source>
        <translation>Bitte beginnen Sie mit der Präsentation der Arbeitsmappe, bevor Sie eine Kopie einer Folie freigeben.</translation>
    </message>
    <message>
        <source>Markups*</source>
        <translation>Markierungen*</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Freigegebene Folie</translation>
    </message>
</context>
<context>
    <name>KR::Workbook</name>
    <message>
        <source>The BPMN slide &quot;%1&quot; holds a diagram, which workbook files and slide copies cannot keep. Remove the slide, or its diagram, and try again.</source>
        <translation>Die BPMN-Folie &quot;%1&quot; enthält ein Diagramm, das Arbeitsmappendateien und Folienkopien nicht speichern können. Entfernen Sie die Folie oder ihr Diagramm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Delete Slide</source>
        <translation>Folie löschen</translation>
    </message>
    <message>
        <source>Rename Slide</source>
        <translation>Folie umbenennen</translation>
    </message>
    <message>
        <source>Duplicate Slide</source>
        <translation>Folie duplizieren</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Freigegebene Folie</translation>
    </message>
    <message>
        <source>Confirm resizing</source>
        <translation>Größenänderung bestätigen</translation>
    </message>
    <message>
        <source>Some parts of the shapes on the slides will be hidden if the slides are resized.
Do you want to resize anyway?</source>
        <translation>Einige Teile der Formen auf den Folien werden ausgeblendet, wenn die Foliengröße geändert wird.
Möchten Sie die Größe trotzdem ändern?</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>Failed to save the slide</source>
        <translation>Die Folie konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Cannot undo</source>
        <translation>Rückgängig machen nicht möglich</translation>
    </message>
    <message>
        <source>Deleting the slide cannot be undone.
Do you want to continue?</source>
        <translation>Das Löschen der Folie kann nicht rückgängig gemacht werden.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>New Slide Name</source>
        <translation>Neuer Folienname</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Neuer Name:</translation>
    </message>
</context>
<context>
    <name>KR::WorkbookBar</name>
    <message>
        <source>Close workbook</source>
        <translation>Arbeitsmappe schließen</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbook is closed.
Do you want to save the workbook?</source>
        <translation>Wenn die Arbeitsmappe geschlossen wird, gehen alle nicht gespeicherten Änderungen verloren.
Möchten Sie die Arbeitsmappe speichern?</translation>
    </message>
</context>
<context>
    <name>KR::titlebar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation>Ja für alle</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No To All</source>
        <translation>Nein für alle</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt; 1 min</source>
        <translation>&lt; 1 Min.</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>%1 mins %2</source>
        <translation>%1 Min. %2</translation>
    </message>
    <message>
        <source>%1 hours %2</source>
        <translation>%1 Std. %2</translation>
    </message>
    <message>
        <source>%1 days %2</source>
        <translation>%1 Tage %2</translation>
    </message>
</context>
<context>
    <name>KrAudioSliderItem</name>
    <message>
        <source>Volume Control</source>
        <translation>Lautstärkeregelung</translation>
    </message>
</context>
<context>
    <name>KrConnection</name>
    <message>
        <source>Could not open %1 because it may already be in use by another application or insufficient file permissions.</source>
        <translation>%1 konnte nicht geöffnet werden, da die Datei möglicherweise von einer anderen Anwendung verwendet wird oder die Dateiberechtigungen nicht ausreichen.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing because it may already be in use by another application or insufficient file permissions.</source>
        <translation>%1 konnte nicht zum Schreiben geöffnet werden, da die Datei möglicherweise von einer anderen Anwendung verwendet wird oder die Dateiberechtigungen nicht ausreichen.</translation>
    </message>
</context>
<context>
    <name>KrFileWriter</name>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>nur %1 von %2 Bytes haben die Festplatte erreicht</translation>
    </message>
    <message>
        <source>the file was not written whole</source>
        <translation>die Datei wurde nicht vollständig geschrieben</translation>
    </message>
</context>
<context>
    <name>KrMessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>No message specified</source>
        <translation>Keine Meldung angegeben</translation>
    </message>
</context>
<context>
    <name>KrMessageBoxDelayedAccept</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>No message text has been set</source>
        <translation>Es wurde kein Meldungstext festgelegt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>Wichtiger Hinweis</translation>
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
        <translation>Hochgeladen</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>KrProgressBarClass</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>na</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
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
        <translation>Beim Start anzeigen</translation>
    </message>
</context>
<context>
    <name>KrState</name>
    <message>
        <source>Clearing forced data server</source>
        <translation>Erzwungener Datenserver wird aufgehoben</translation>
    </message>
    <message>
        <source>Forcing all data calls to: %1</source>
        <translation>Alle Datenanrufe werden erzwungen zu: %1</translation>
    </message>
    <message>
        <source>Clearing forced data guid</source>
        <translation>Erzwungene Daten-GUID wird aufgehoben</translation>
    </message>
    <message>
        <source>Forcing all data calls to session guid: %1</source>
        <translation>Alle Datenanrufe werden zur Sitzungs-GUID erzwungen: %1</translation>
    </message>
    <message>
        <source>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Where options are:&lt;br /&gt;<byte value="xd"/>
%1</source>
        <translation>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;
&lt;br /&gt;
Mögliche Optionen:&lt;br /&gt;
%1</translation>
    </message>
    <message>
        <source>The link asks for a brand that TQ4 does not have. Nothing was changed.</source>
        <translation>Der Link verlangt eine Marke, die TQ4 nicht hat. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>KrStateEngine</name>
    <message>
        <source>KrStateEngine not initialized properly</source>
        <translation>KrStateEngine nicht richtig initialisiert</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>KrStorageNotices</name>
    <message>
        <source>The folder %1 cannot be written (%2). The client goes on without keeping what belongs there.</source>
        <translation>Der Ordner %1 kann nicht beschrieben werden (%2). Das Programm läuft weiter, ohne zu speichern, was dorthin gehört.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space on it; until then the client keeps nothing more there.</source>
        <translation>Der Datenträger ist voll: %1 konnte nicht geschrieben werden. Geben Sie dort Speicherplatz frei; bis dahin speichert das Programm dort nichts mehr.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is a file, not a folder.</source>
        <translation>Es wird kein Protokoll geführt: %1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>No log is kept: the folder %1 cannot be written (%2).</source>
        <translation>Es wird kein Protokoll geführt: Der Ordner %1 kann nicht beschrieben werden (%2).</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is not a settings file</source>
        <translation>die Datei ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>Your settings could not be used (%1) and were reset to the defaults. The old file was kept as %2.</source>
        <translation>Ihre Einstellungen konnten nicht verwendet werden (%1) und wurden auf die Standardwerte zurückgesetzt. Die alte Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Your settings in %1 could not be used (%2); the client runs with the default settings.</source>
        <translation>Ihre Einstellungen in %1 konnten nicht verwendet werden (%2); das Programm läuft mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>a file is in its place</source>
        <translation>an seiner Stelle befindet sich eine Datei</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <translation>er kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 could not be saved (%2). The file as it was before is kept.</source>
        <translation>%1 konnte nicht gespeichert werden (%2). Die Datei bleibt, wie sie vorher war.</translation>
    </message>
    <message>
        <source>Your settings file was damaged; what could be read of it is kept and the rest is back at the defaults. The damaged file was kept as %1.</source>
        <translation>Ihre Einstellungsdatei war beschädigt; was davon gelesen werden konnte, bleibt erhalten, der Rest ist wieder auf den Standardwerten. Die beschädigte Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
</context>
<context>
    <name>KrSystemTray</name>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ausblenden</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Disconnect Myself</source>
        <translation>Mich trennen</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Alle trennen</translation>
    </message>
    <message>
        <source>&amp;Annotate</source>
        <translation>&amp;Beschriften</translation>
    </message>
    <message>
        <source>&amp;Start Presentation</source>
        <translation>Präsentation &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Pause Presentation</source>
        <translation>Präsentation an&amp;halten</translation>
    </message>
    <message>
        <source>&amp;Resume Presentation</source>
        <translation>Präsentation &amp;fortsetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Host...</source>
        <translation>&amp;Gastgeber...</translation>
    </message>
    <message>
        <source>Connection timed out.</source>
        <translation>Zeitüberschreitung der Verbindung.</translation>
    </message>
    <message>
        <source>No errors.</source>
        <translation>Keine Fehler.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Invalid access code.</source>
        <translation>Ungültiger Zugangscode.</translation>
    </message>
    <message>
        <source>Not logged in.</source>
        <translation>Nicht angemeldet.</translation>
    </message>
    <message>
        <source>Logged in from another location.</source>
        <translation>An einem anderen Ort angemeldet.</translation>
    </message>
    <message>
        <source>Logged in from the same location.</source>
        <translation>Am selben Ort angemeldet.</translation>
    </message>
    <message>
        <source>Invalid account.</source>
        <translation>Ungültiges Konto.</translation>
    </message>
    <message>
        <source>Server not available.</source>
        <translation>Server nicht verfügbar.</translation>
    </message>
    <message>
        <source>Invalid OTP.</source>
        <translation>Ungültiges Einmalkennwort.</translation>
    </message>
    <message>
        <source>Requires an active account.</source>
        <translation>Erfordert ein aktives Konto.</translation>
    </message>
    <message>
        <source>Too many concurrent sessions.</source>
        <translation>Zu viele gleichzeitige Sitzungen.</translation>
    </message>
    <message>
        <source>Invalid session.</source>
        <translation>Ungültige Sitzung.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Datei nicht gefunden oder Sie sind nicht der Besitzer der Datei.</translation>
    </message>
    <message>
        <source>Invalid parameter value.</source>
        <translation>Ungültiger Parameterwert.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Zugang außerhalb der geplanten Zeiten nicht erlaubt.</translation>
    </message>
    <message>
        <source>Not Allowed. Please confirm your login and access rights and try again.</source>
        <translation>Nicht erlaubt. Bitte überprüfen Sie Ihre Anmeldung und Zugriffsrechte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Access Denied. Please confirm your login and access rights and try again.</source>
        <translation>Zugriff verweigert. Bitte überprüfen Sie Ihre Anmeldung und Zugriffsrechte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid recording cannot be played back.</source>
        <translation>Ungültige Aufzeichnung, Wiedergabe nicht möglich.</translation>
    </message>
    <message>
        <source>Invalid Credentials.  Please enter your username and password again.</source>
        <translation>Ungültige Anmeldedaten.  Bitte geben Sie Benutzername und Kennwort erneut ein.</translation>
    </message>
</context>
<context>
    <name>KrTextBrowser</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save to File...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>Save Selection to File...</source>
        <translation>Auswahl in Datei speichern...</translation>
    </message>
    <message>
        <source>Print Chat</source>
        <translation>Chat drucken</translation>
    </message>
    <message>
        <source>Text Only (*.txt)</source>
        <translation>Nur Text (*.txt)</translation>
    </message>
    <message>
        <source>HTML version (*.htm *.html)</source>
        <translation>HTML-Version (*.htm *.html)</translation>
    </message>
    <message>
        <source>PDF version (*.pdf)</source>
        <translation>PDF-Version (*.pdf)</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Textoptionen</translation>
    </message>
</context>
<context>
    <name>KrUpdater</name>
    <message>
        <source>New Update Available</source>
        <translation>Neue Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>Click here to download %1 version %2</source>
        <translation>Hier klicken, um %1 Version %2 herunterzuladen</translation>
    </message>
    <message>
        <source>You have the latest version of</source>
        <translation>Sie haben die neueste Version von</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>Neueste Version</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>Ihre Version</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Versionsnummer</translation>
    </message>
    <message>
        <source>Version To Appear As:</source>
        <translation>Anzuzeigende Version:</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Bitte versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>KrWebEngine</name>
    <message>
        <source>This page cannot be shown: a part of the client that shows web pages is missing or damaged. Installing the client again may repair it.</source>
        <translation>Diese Seite kann nicht angezeigt werden: Ein Teil des Clients, der Webseiten anzeigt, fehlt oder ist beschädigt. Eine erneute Installation des Clients kann das beheben.</translation>
    </message>
</context>
<context>
    <name>KrWindowManager</name>
    <message>
        <source>Add Room</source>
        <translation>Raum hinzufügen</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>An einer Besprechung teilnehmen</translation>
    </message>
    <message>
        <source>Join another meeting...</source>
        <translation>An einer anderen Besprechung teilnehmen...</translation>
    </message>
    <message>
        <source>Play a Recording...</source>
        <translation>Aufzeichnung abspielen...</translation>
    </message>
    <message>
        <source>%1 (%2 - With VoIP)</source>
        <translation>%1 (%2 - mit VoIP)</translation>
    </message>
    <message>
        <source>%1 (%2 - Without VoIP)</source>
        <translation>%1 (%2 - ohne VoIP)</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Verbindung trennen und den ausgewählten Raum wählen?</translation>
    </message>
    <message>
        <source>Presenter: %1</source>
        <translation>Präsentator: %1</translation>
    </message>
    <message>
        <source>Revoke Presenter Rights</source>
        <translation>Präsentatorrechte entziehen</translation>
    </message>
    <message>
        <source>Presenter: None</source>
        <translation>Präsentator: keiner</translation>
    </message>
    <message>
        <source>Change Presenter</source>
        <translation>Präsentator wechseln</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Präsentation beenden</translation>
    </message>
    <message>
        <source>Show Board</source>
        <translation>Whiteboard anzeigen</translation>
    </message>
    <message>
        <source>Stop Presenting Board</source>
        <translation>Whiteboard-Präsentation beenden</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Lautstärkeregelung</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>Alle Teilnehmer stummschalten</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>Stummschaltung aller Teilnehmer aufheben</translation>
    </message>
    <message>
        <source>Presentation Capture Success</source>
        <translation>Aufnahme der Präsentation erfolgreich</translation>
    </message>
    <message>
        <source>Presentation Capture Failed</source>
        <translation>Aufnahme der Präsentation fehlgeschlagen</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation area has been saved to %1</source>
        <translation>Eine Bildschirmaufnahme des Präsentationsbereichs wurde unter %1 gespeichert</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation could not be saved to %1</source>
        <translation>Eine Bildschirmaufnahme der Präsentation konnte nicht unter %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Host a Meeting...</source>
        <translation>Besprechung leiten...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>Besprechung bearbeiten...</translation>
    </message>
    <message>
        <source>Invite Others...</source>
        <translation>Andere einladen...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>Meine Besprechungen</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Anleitungsvideos</translation>
    </message>
</context>
<context>
    <name>LocalSendingView</name>
    <message>
        <source>You are not presenting</source>
        <translation>Sie präsentieren nicht</translation>
    </message>
    <message>
        <source>How your shared session looks on other computers</source>
        <translation>So sieht Ihre freigegebene Sitzung auf anderen Computern aus</translation>
    </message>
    <message>
        <source>Auto View Snapshots</source>
        <translation>Automatische Ansichts-Schnappschüsse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Uploading logs</source>
        <translation>Protokolle werden hochgeladen</translation>
    </message>
</context>
<context>
    <name>LogWindowClass</name>
    <message>
        <source>Log Window</source>
        <translation>Protokollfenster</translation>
    </message>
    <message>
        <source>Reset Logs</source>
        <translation>Protokolle zurücksetzen</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login Information</source>
        <translation>Anmeldeinformationen</translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation>Ungültiger Benutzername oder ungültiges Kennwort</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Username...</source>
        <translation>Benutzername...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Kennwort...</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Server ändern</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Audio-Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>An einer Besprechung teilnehmen</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Access Code...</source>
        <translation>Zugangscode...</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>Name...</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Email...</source>
        <translation>E-Mail...</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Test My Setup</source>
        <translation>Meine Einrichtung testen</translation>
    </message>
    <message>
        <source>Play Instructions Recording</source>
        <translation>Aufzeichnung mit Anleitung abspielen</translation>
    </message>
    <message>
        <source>Run Audio Tuning Wizard</source>
        <translation>Audio-Einrichtungsassistent starten</translation>
    </message>
    <message>
        <source>Auto-Login (Brevlow Users)</source>
        <translation>Automatische Anmeldung (Brevlow-Benutzer)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Brevlow click&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Neue Benutzer oder zum Wechseln des Benutzers schließen Sie bitte dieses Fenster mit der Schaltfläche &amp;quot;Beenden&amp;quot; unten und klicken Sie in Brevlow auf&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Join A Meeting/
Play Recording</source>
        <translation>Besprechung beitreten/
Aufzeichnung abspielen</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Offline-Modus</translation>
    </message>
</context>
<context>
    <name>MainScene</name>
    <message>
        <source>Error loading QML</source>
        <translation>Fehler beim Laden von QML</translation>
    </message>
</context>
<context>
    <name>MeetingCallWindowHost</name>
    <message>
        <source>Meeting Not Answering</source>
        <translation>Besprechung antwortet nicht</translation>
    </message>
    <message>
        <source>The meeting is not answering. What you send now reaches the others once it answers again.</source>
        <translation>Die Besprechung antwortet nicht. Was Sie jetzt senden, erreicht die anderen, sobald sie wieder antwortet.</translation>
    </message>
</context>
<context>
    <name>MeetingRoster</name>
    <message>
        <source>at</source>
        <translation>um</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
</context>
<context>
    <name>ModerationController</name>
    <message>
        <source>Hand Raised</source>
        <translation>Hand gehoben</translation>
    </message>
    <message>
        <source>Hand Lowered</source>
        <translation>Hand gesenkt</translation>
    </message>
    <message>
        <source>Click to grant/revoke privilege</source>
        <translation>Klicken, um Berechtigung zu erteilen/entziehen</translation>
    </message>
    <message>
        <source> (Mod)</source>
        <translation> (Mod)</translation>
    </message>
</context>
<context>
    <name>Movie</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Download aborted - couldn&apos;t retrieve information from server</source>
        <translation>Herunterladen abgebrochen - Informationen konnten nicht vom Server abgerufen werden</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Voice disabled for this call</source>
        <translation>Sprache für diesen Anruf deaktiviert</translation>
    </message>
    <message>
        <source>Auto-accept Support, remote-control and presentation requests</source>
        <translation>Support-, Fernsteuerungs- und Präsentationsanfragen automatisch annehmen</translation>
    </message>
    <message>
        <source>Minimize TQ4 on startup</source>
        <translation>TQ4 beim Start minimieren</translation>
    </message>
    <message>
        <source>Auto-share Desktop if you are the host (keeps setting)</source>
        <translation>Desktop automatisch freigeben, wenn Sie der Gastgeber sind (Einstellung bleibt)</translation>
    </message>
    <message>
        <source>Do not auto-share Desktop (keeps setting)</source>
        <translation>Desktop nicht automatisch freigeben (Einstellung bleibt)</translation>
    </message>
    <message>
        <source>Reconnect on disconnect even if good disconnect</source>
        <translation>Bei Trennung erneut verbinden, auch bei regulärer Trennung</translation>
    </message>
    <message>
        <source>A link or another program asks to change how TQ4 works:</source>
        <translation>Ein Link oder ein anderes Programm möchte die Arbeitsweise von TQ4 ändern:</translation>
    </message>
    <message>
        <source>Allow this?</source>
        <translation>Zulassen?</translation>
    </message>
</context>
<context>
    <name>ParticipantListDockWidget</name>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>%1: %2 Total</source>
        <translation>%1: %2 gesamt</translation>
    </message>
    <message>
        <source>%1 in Presentation</source>
        <translation>%1 in der Präsentation</translation>
    </message>
    <message>
        <source>%1 on Voice Bridge</source>
        <translation>%1 in der Telefonkonferenz</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>Participant Options</source>
        <translation>Teilnehmeroptionen</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Hand senken</translation>
    </message>
    <message>
        <source>Done Speaking</source>
        <translation>Fertig mit Sprechen</translation>
    </message>
    <message>
        <source>Unmute Mic</source>
        <translation>Mikrofon einschalten</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Open Mic</source>
        <translation>Mikrofon öffnen</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>Hand heben</translation>
    </message>
    <message>
        <source>Grant Control</source>
        <translation>Steuerung erteilen</translation>
    </message>
    <message>
        <source>Revoke Control</source>
        <translation>Steuerung entziehen</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Präsentation beenden</translation>
    </message>
    <message>
        <source>Make Presenter</source>
        <translation>Zum Präsentator machen</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Fernsupport beenden</translation>
    </message>
    <message>
        <source>Provide Remote Support</source>
        <translation>Fernsupport leisten</translation>
    </message>
    <message>
        <source>Revoke Moderator Rights</source>
        <translation>Moderatorrechte entziehen</translation>
    </message>
    <message>
        <source>Grant Moderator Rights</source>
        <translation>Moderatorrechte erteilen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by Role</source>
        <translation>Nach Rolle sortieren</translation>
    </message>
    <message>
        <source>Sort by Arrival</source>
        <translation>Nach Ankunft sortieren</translation>
    </message>
    <message>
        <source>%1 (me)</source>
        <extracomment>The local participant&apos;s information; %1 is the quoted display name.</extracomment>
        <translation>%1 (ich)</translation>
    </message>
</context>
<context>
    <name>PresentationOptionsWidget</name>
    <message>
        <source>Share Screen Settings</source>
        <translation>Einstellungen der Bildschirmfreigabe</translation>
    </message>
    <message>
        <source>Screen Sharing</source>
        <translation>Bildschirmfreigabe</translation>
    </message>
    <message>
        <source>Current Time: %1</source>
        <translation>Aktuelle Uhrzeit: %1</translation>
    </message>
</context>
<context>
    <name>ProxyLoginDialogClass</name>
    <message>
        <source>Web Proxy Login</source>
        <translation>Anmeldung am Web-Proxy</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>&amp;Benutzername</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Kennwort</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Uploading Images</source>
        <translation>Bilder werden hochgeladen</translation>
    </message>
    <message>
        <source>Uploading Whiteboard Images, please wait...</source>
        <translation>Whiteboard-Bilder werden hochgeladen, bitte warten...</translation>
    </message>
    <message>
        <source>Set slide&apos;s background</source>
        <translation>Folienhintergrund festlegen</translation>
    </message>
    <message>
        <source>Set slide&apos;s backgroundStyle</source>
        <translation>Hintergrundstil der Folie festlegen</translation>
    </message>
    <message>
        <source>Set document&apos;s rect</source>
        <translation>Dokumentbereich festlegen</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Unbekannter Befehl</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Folie nicht groß genug</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>Der eingefügte Inhalt ist größer als die Folie.
Möchten Sie die Größe der Folie an den Inhalt anpassen
oder den Inhalt an die Folie anpassen?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Foliengröße ändern</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Inhalt skalieren</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Zum Bearbeiten doppelklicken</translation>
    </message>
    <message>
        <source>
Ctrl click to open URL link for everyone</source>
        <translation>
Strg-Klick öffnet den URL-Link für alle</translation>
    </message>
    <message>
        <source>The target file isn&apos;t in the correct format</source>
        <translation>Die Zieldatei hat nicht das richtige Format</translation>
    </message>
    <message>
        <source>There is no workbook to save</source>
        <translation>Es gibt keine Arbeitsmappe zum Speichern</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>There is no whiteboard to open %1 in</source>
        <translation>Es gibt kein Whiteboard, in dem %1 geöffnet werden kann</translation>
    </message>
    <message>
        <source>the file holds no workbook</source>
        <translation>die Datei enthält keine Arbeitsmappe</translation>
    </message>
    <message>
        <source>Pictures left out</source>
        <translation>Bilder ausgelassen</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of %1 were left out: the workbook&apos;s pictures would take more memory than a workbook may use.</source>
        <translation>
            <numerusform>%n Bild von %1 wurde ausgelassen: Die Bilder der Arbeitsmappe würden mehr Speicher belegen, als eine Arbeitsmappe verwenden darf.</numerusform>
            <numerusform>%n Bilder von %1 wurden ausgelassen: Die Bilder der Arbeitsmappe würden mehr Speicher belegen, als eine Arbeitsmappe verwenden darf.</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable at byte %1</source>
        <translation>unlesbar bei Byte %1</translation>
    </message>
    <message>
        <source>the file ends inside a message header</source>
        <translation>die Datei endet innerhalb eines Nachrichtenkopfs</translation>
    </message>
    <message>
        <source>a message at byte %1 is empty</source>
        <translation>eine Nachricht bei Byte %1 ist leer</translation>
    </message>
    <message>
        <source>a message at byte %1 claims %2 bytes, %3 are left</source>
        <translation>eine Nachricht bei Byte %1 gibt %2 Bytes an, es sind noch %3 übrig</translation>
    </message>
    <message>
        <source>the file does not start with the workbook info</source>
        <translation>die Datei beginnt nicht mit den Arbeitsmappeninformationen</translation>
    </message>
    <message>
        <source>more than %1 slides</source>
        <translation>mehr als %1 Folien</translation>
    </message>
</context>
<context>
    <name>RecordedDockWidget</name>
    <message>
        <source>Please finish Account Setup to see your Recordings.</source>
        <translation>Bitte schließen Sie die Kontoeinrichtung ab, um Ihre Aufzeichnungen zu sehen.</translation>
    </message>
</context>
<context>
    <name>RecordedTableView</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Double-Click to Play the Recording,
 Right-Click for more Options
</source>
        <translation>Doppelklicken, um die Aufzeichnung abzuspielen,
 Rechtsklick für weitere Optionen
</translation>
    </message>
    <message>
        <source>Press Enter to Play the Recording,
 Alt-Enter for more Options
</source>
        <translation>Eingabetaste drücken, um die Aufzeichnung abzuspielen,
 Alt-Eingabe für weitere Optionen
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Play %1 (use VoIP for me)</source>
        <translation>%1 abspielen (VoIP für mich verwenden)</translation>
    </message>
    <message>
        <source>Play %1 (disable VoIP for me)</source>
        <translation>%1 abspielen (VoIP für mich deaktivieren)</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 abspielen</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Aufzeichnung umbenennen</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Aufzeichnung löschen</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>Nach Beschreibung sortieren</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Nach Nummer sortieren</translation>
    </message>
    <message>
        <source>Sort by Duration</source>
        <translation>Nach Dauer sortieren</translation>
    </message>
    <message>
        <source>Sort by Date Created</source>
        <translation>Nach Erstellungsdatum sortieren</translation>
    </message>
</context>
<context>
    <name>RecordingsDockBase</name>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>Möchten Sie die Aufzeichnung %1 wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Toolbar Settings</source>
        <translation>Symbolleisteneinstellungen</translation>
    </message>
    <message>
        <source>Reset Color Toolbar to Default Colors</source>
        <translation>Farbsymbolleiste auf Standardfarben zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Highlighter Toolbar to Default Colors</source>
        <translation>Textmarkersymbolleiste auf Standardfarben zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Tools Toolbar to Default Tools Settings</source>
        <translation>Werkzeugsymbolleiste auf Standardeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Toolbar Locations</source>
        <translation>Positionen der Symbolleisten</translation>
    </message>
    <message>
        <source>Reset All to Default Locations</source>
        <translation>Alle auf Standardpositionen zurücksetzen</translation>
    </message>
    <message>
        <source>Reset All to Default Colors, Settings and Locations</source>
        <translation>Alles auf Standardfarben, -einstellungen und -positionen zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ResizeCanvasDialog</name>
    <message>
        <source>Resize Canvas</source>
        <translation>Arbeitsfläche anpassen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Fit to Whiteboard Contents</source>
        <translation>An Whiteboard-Inhalt anpassen</translation>
    </message>
    <message>
        <source>By Percentage:</source>
        <translation>Prozentual:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>By Size:</source>
        <translation>Nach Größe:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Apply to All Slides</source>
        <translation>Auf alle Folien anwenden</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Original Size:</source>
        <translation>Ursprüngliche Größe:</translation>
    </message>
    <message>
        <source>New Size:</source>
        <translation>Neue Größe:</translation>
    </message>
    <message>
        <source>Default Size:</source>
        <translation>Standardgröße:</translation>
    </message>
    <message>
        <source>Default canvas size set to </source>
        <translation>Standardgröße der Arbeitsfläche festgelegt auf </translation>
    </message>
</context>
<context>
    <name>RightsController</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Make %1 the presenter</source>
        <translation>%1 zum Präsentator machen</translation>
    </message>
    <message>
        <source>Allow %1 to provide you with remote support?</source>
        <translation>%1 erlauben, Ihnen Fernsupport zu leisten?</translation>
    </message>
    <message>
        <source>Playback In Progress</source>
        <translation>Wiedergabe läuft</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Präsentator</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Wiedergabe beendet</translation>
    </message>
    <message>
        <source>Not Presenter</source>
        <translation>Kein Präsentator</translation>
    </message>
    <message>
        <source>Waiting for Remote PIN to be entered by %1. Press Ok to Accept Remote Support without PIN.</source>
        <translation>Es wird gewartet, bis %1 die Fern-PIN eingibt. Klicken Sie auf OK, um den Fernsupport ohne PIN anzunehmen.</translation>
    </message>
    <message>
        <source>Grant remote control to &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; die Fernsteuerung erteilen?</translation>
    </message>
    <message>
        <source>You are now doing remote control</source>
        <translation>Sie steuern jetzt fern</translation>
    </message>
    <message>
        <source>Remote control was terminated</source>
        <translation>Die Fernsteuerung wurde beendet</translation>
    </message>
    <message>
        <source>Provide remote support to %1</source>
        <translation>%1 Fernsupport leisten</translation>
    </message>
    <message>
        <source>Allow %1 Whiteboard Sharing</source>
        <translation>%1 die Whiteboard-Freigabe erlauben</translation>
    </message>
    <message>
        <source>Request presentation?</source>
        <translation>Präsentation anfordern?</translation>
    </message>
    <message>
        <source>Take presentation rights?</source>
        <translation>Präsentationsrechte übernehmen?</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>P&amp;räsentation anzeigen</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>P&amp;räsentation ausblenden</translation>
    </message>
    <message>
        <source>Remote Support</source>
        <translation>Fernsupport</translation>
    </message>
    <message>
        <source>Automatic Remote Support</source>
        <translation>Automatischer Fernsupport</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to re-enter once the session is locked.</source>
        <translation>Möchten Sie diese Sitzung wirklich sperren?  Wer getrennt wird, kann nach dem Sperren nicht wieder beitreten.</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Besprechung ent&amp;sperren</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>Besprechung &amp;sperren</translation>
    </message>
</context>
<context>
    <name>RightsWindowHost</name>
    <message>
        <source>Enter Access Code for automatic shared support:
 (Supplied by the person providing you support.)</source>
        <translation>Zugangscode für automatischen gemeinsamen Support eingeben:
 (Wird von der Person angegeben, die Ihnen Support leistet.)</translation>
    </message>
    <message>
        <source>Please select a 4 (or more) digit PIN:
 (Remember to give the PIN to the person providing you
 support to authorize access to your computer.)</source>
        <translation>Bitte wählen Sie eine PIN mit mindestens 4 Ziffern:
 (Denken Sie daran, die PIN der Person zu geben, die Ihnen
 Support leistet, um den Zugriff auf Ihren Computer zu erlauben.)</translation>
    </message>
    <message>
        <source>Automatic Remote Support Mode</source>
        <translation>Modus für automatischen Fernsupport</translation>
    </message>
    <message>
        <source>While in this mode all requests for Remote Support will be automatically accepted. Click below to exit.</source>
        <translation>In diesem Modus werden alle Anfragen nach Fernsupport automatisch angenommen. Klicken Sie unten, um den Modus zu verlassen.</translation>
    </message>
    <message>
        <source>Exit Automatic Remote Support Mode</source>
        <translation>Modus für automatischen Fernsupport verlassen</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>New Meeting</source>
        <translation>Neue Besprechung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Access Code will be generated by the server.</source>
        <translation>Der Zugangscode wird vom Server erzeugt.</translation>
    </message>
    <message>
        <source>Please enter a session name.</source>
        <translation>Bitte geben Sie einen Sitzungsnamen ein.</translation>
    </message>
    <message>
        <source>Please provide a dial-in number.</source>
        <translation>Bitte geben Sie eine Einwahlnummer an.</translation>
    </message>
    <message>
        <source>Please select &quot;Standard&quot;, &quot;Toll Free&quot; or both to &quot;Allow participants to join by telephone&quot;.</source>
        <translation>Bitte wählen Sie &quot;Standard&quot;, &quot;Gebührenfrei&quot; oder beides für &quot;Teilnehmern die Einwahl per Telefon erlauben&quot;.</translation>
    </message>
    <message>
        <source>Please select phone or VoIP access for &quot;Dunmere Teleconferencing Services&quot;.</source>
        <translation>Bitte wählen Sie Telefon- oder VoIP-Zugang für &quot;Dunmere Teleconferencing Services&quot;.</translation>
    </message>
    <message>
        <source>Moderator PIN must be 4 digits long.</source>
        <translation>Die Moderator-PIN muss 4 Ziffern lang sein.</translation>
    </message>
</context>
<context>
    <name>SessionClass</name>
    <message>
        <source>Session Information</source>
        <translation>Sitzungsinformationen</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sitzungsname</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>    Guest Options    </source>
        <translation>    Gastoptionen    </translation>
    </message>
    <message>
        <source>Allow Guests to See the Participant List</source>
        <translation>Gästen erlauben, die Teilnehmerliste zu sehen</translation>
    </message>
    <message>
        <source>Allow Guests to Send Public Chat to All Participants</source>
        <translation>Gästen erlauben, öffentliche Chat-Nachrichten an alle Teilnehmer zu senden</translation>
    </message>
    <message>
        <source>Allow Guests to Send Private Chat to Other Guests</source>
        <translation>Gästen erlauben, private Chat-Nachrichten an andere Gäste zu senden</translation>
    </message>
    <message>
        <source>Note: Guests can Always Send Private Chat to All Moderators</source>
        <translation>Hinweis: Gäste können immer private Chat-Nachrichten an alle Moderatoren senden</translation>
    </message>
    <message>
        <source>    Voice Teleconferencing Options    </source>
        <translation>    Optionen für Telefonkonferenzen    </translation>
    </message>
    <message>
        <source>No Voice Services</source>
        <translation>Keine Sprachdienste</translation>
    </message>
    <message>
        <source>Dunmere Teleconferencing Services</source>
        <translation>Dunmere Teleconferencing Services</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Telephone</source>
        <translation>Teilnehmern die Einwahl per Telefon erlauben</translation>
    </message>
    <message>
        <source>4 Digit Number</source>
        <translation>4-stellige Nummer</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Toll Free *</source>
        <translation>Gebührenfrei *</translation>
    </message>
    <message>
        <source>* Requires Account Activation</source>
        <translation>* Erfordert Kontoaktivierung</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Computer-Phone (VoIP) **</source>
        <translation>Teilnehmern die Teilnahme per Computertelefon (VoIP) erlauben **</translation>
    </message>
    <message>
        <source>Participants will be able to talk using the TQ5 program or the Dunmere browser plugin.</source>
        <translation>Die Teilnehmer können über das Programm TQ5 oder das Dunmere-Browser-Plugin sprechen.</translation>
    </message>
    <message>
        <source>** Requires Premium Account</source>
        <translation>** Erfordert ein Premium-Konto</translation>
    </message>
    <message>
        <source>Let Guests Know How Many Participants are Present on Entry</source>
        <translation>Gästen beim Eintritt mitteilen, wie viele Teilnehmer anwesend sind</translation>
    </message>
    <message>
        <source>Mute Guests when they Join</source>
        <translation>Gäste beim Beitritt stummschalten</translation>
    </message>
    <message>
        <source>Allow Guests to UnMute Themselves</source>
        <translation>Gästen erlauben, ihre Stummschaltung selbst aufzuheben</translation>
    </message>
    <message>
        <source>Silence All Chimes and Notifications</source>
        <translation>Alle Signaltöne und Benachrichtigungen stummschalten</translation>
    </message>
    <message>
        <source>Disconnect Everyone When the Last Moderator Leaves</source>
        <translation>Alle trennen, wenn der letzte Moderator geht</translation>
    </message>
    <message>
        <source>Note: The Session will not Start until a Moderator is Present</source>
        <translation>Hinweis: Die Sitzung beginnt erst, wenn ein Moderator anwesend ist</translation>
    </message>
    <message>
        <source>Use My Own Teleconferencing Service</source>
        <translation>Meinen eigenen Telefonkonferenzdienst verwenden</translation>
    </message>
    <message>
        <source>Dial-In Number</source>
        <translation>Einwahlnummer</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>Moderator-PIN</translation>
    </message>
    <message>
        <source>Guest PIN</source>
        <translation>Gast-PIN</translation>
    </message>
</context>
<context>
    <name>SessionListDockWidget</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Möchten Sie %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Please finish Account Setup to see your Sessions.</source>
        <translation>Bitte schließen Sie die Kontoeinrichtung ab, um Ihre Sitzungen zu sehen.</translation>
    </message>
    <message>
        <source>Please create your first Session.</source>
        <translation>Bitte legen Sie Ihre erste Sitzung an.</translation>
    </message>
</context>
<context>
    <name>SessionTableView</name>
    <message>
        <source>Double-Click to Host the Session,
 Right-Click for more Options
</source>
        <translation>Doppelklicken, um die Sitzung zu leiten,
 Rechtsklick für weitere Optionen
</translation>
    </message>
    <message>
        <source>Press Enter to Host the Session,
 Alt-Enter for more Options
</source>
        <translation>Eingabetaste drücken, um die Sitzung zu leiten,
 Alt-Eingabe für weitere Optionen
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Host %1 (use VoIP for me)</source>
        <translation>%1 leiten (VoIP für mich verwenden)</translation>
    </message>
    <message>
        <source>Host %1 (disable VoIP for me)</source>
        <translation>%1 leiten (VoIP für mich deaktivieren)</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>%1 leiten</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Details bearbeiten</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Andere einladen</translation>
    </message>
    <message>
        <source>Delete Meeting</source>
        <translation>Besprechung löschen</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>%1 beitreten</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Nach Nummer sortieren</translation>
    </message>
    <message>
        <source>Host a Meeting</source>
        <translation>Besprechung leiten</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>An einer Besprechung teilnehmen</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>Neue Besprechung hinzufügen</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Do not change the Authentication Server unless directed to by your service provider.</source>
        <translation>Ändern Sie den Authentifizierungsserver nur, wenn Ihr Dienstanbieter Sie dazu auffordert.</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Kontoeinrichtung</translation>
    </message>
    <message>
        <source>You must validate your account first. Validate now?</source>
        <translation>Sie müssen zuerst Ihr Konto bestätigen. Jetzt bestätigen?</translation>
    </message>
    <message>
        <source>You must test your network settings first. Test now?</source>
        <translation>Sie müssen zuerst Ihre Netzwerkeinstellungen testen. Jetzt testen?</translation>
    </message>
    <message>
        <source>Replace the stored account with the account configured by the server &apos;%1&apos;?</source>
        <translation>Das gespeicherte Konto durch das vom Server &apos;%1&apos; eingerichtete Konto ersetzen?</translation>
    </message>
    <message>
        <source>Could Not Connect to Server</source>
        <translation>Keine Verbindung zum Server möglich</translation>
    </message>
    <message>
        <source>You may be offline or blocked by a firewall or content filter.</source>
        <translation>Möglicherweise sind Sie offline oder werden von einer Firewall oder einem Inhaltsfilter blockiert.</translation>
    </message>
    <message>
        <source>Invalid User Name or Password</source>
        <translation>Ungültiger Benutzername oder ungültiges Kennwort</translation>
    </message>
    <message>
        <source>Invalid Credentials. Please enter your User Name and Password again.</source>
        <translation>Ungültige Anmeldedaten. Bitte geben Sie Benutzername und Kennwort erneut ein.</translation>
    </message>
    <message>
        <source>Your login information was validated</source>
        <translation>Ihre Anmeldeinformationen wurden bestätigt</translation>
    </message>
    <message>
        <source>  *[Installed: %1 %2] </source>
        <translation>  *[Installiert: %1 %2] </translation>
    </message>
    <message>
        <source>Your connection was successful</source>
        <translation>Ihre Verbindung war erfolgreich</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test</source>
        <translation>Erster Verbindungstest fehlgeschlagen</translation>
    </message>
    <message>
        <source>Audio Output (%1ms jitter buffer)</source>
        <translation>Audioausgabe (%1 ms Jitterpuffer)</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>No sound control panel is installed. Install &quot;pavucontrol&quot; to choose and test the sound devices.</source>
        <translation>Es ist keine Systemsteuerung für Ton installiert. Installieren Sie &quot;pavucontrol&quot;, um die Tongeräte auszuwählen und zu testen.</translation>
    </message>
    <message>
        <source>(%1ms)</source>
        <translation>(%1 ms)</translation>
    </message>
    <message>
        <source>Log Details (Restart Required)</source>
        <translation>Protokolldetails (Neustart erforderlich)</translation>
    </message>
    <message>
        <source>Default Account</source>
        <translation>Standardkonto</translation>
    </message>
    <message>
        <source>Unknown Account</source>
        <translation>Unbekanntes Konto</translation>
    </message>
    <message>
        <source>This option allows you to quickly switch between accounts without a password.  <byte value="xd"/>
<byte value="xd"/>
- Do not use on a public computer.  <byte value="xd"/>
- Only use on a private secure computer.  <byte value="xd"/>
- To disable this option, you need to uninstall and reinstall this client software.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Mit dieser Option können Sie ohne Kennwort schnell zwischen Konten wechseln.  

- Nicht auf einem öffentlichen Computer verwenden.  
- Nur auf einem privaten, sicheren Computer verwenden.  
- Um diese Option abzuschalten, müssen Sie diese Client-Software deinstallieren und neu installieren.

Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Konto %1</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; Account Profile?</source>
        <translation>Kontoprofil &apos;%1&apos; entfernen?</translation>
    </message>
    <message>
        <source>Account Profile</source>
        <translation>Kontoprofil</translation>
    </message>
</context>
<context>
    <name>SetupClass</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Do Not Automatically Check for New Releases</source>
        <translation>Nicht automatisch nach neuen Versionen suchen</translation>
    </message>
    <message>
        <source>Automatically Check for New Stable Releases</source>
        <translation>Automatisch nach neuen stabilen Versionen suchen</translation>
    </message>
    <message>
        <source>Automatically Check for New Development Releases</source>
        <translation>Automatisch nach neuen Entwicklungsversionen suchen</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>Protokolldetails</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Am meisten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Error Reporting</source>
        <translation>Fehlerberichte</translation>
    </message>
    <message>
        <source>Disable Crash Dump Collection and Watchdog</source>
        <translation>Sammlung von Absturzberichten und Watchdog deaktivieren</translation>
    </message>
    <message>
        <source>Enable Crash Dump Collection and Watchdog</source>
        <translation>Sammlung von Absturzberichten und Watchdog aktivieren</translation>
    </message>
    <message>
        <source>CallerID Lookup URL</source>
        <translation>URL für die Anrufer-ID-Suche</translation>
    </message>
    <message>
        <source>Quick Access URL (ALT PAUSE)</source>
        <translation>Schnellzugriffs-URL (ALT PAUSE)</translation>
    </message>
    <message>
        <source>    Startup Options    </source>
        <translation>    Startoptionen    </translation>
    </message>
    <message>
        <source>Start Application Automatically</source>
        <translation>Anwendung automatisch starten</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>    Shutdown Options    </source>
        <translation>    Optionen beim Beenden    </translation>
    </message>
    <message>
        <source>Exit button Closes TQ5 and its Tray Icon</source>
        <translation>Schaltfläche Beenden schließt TQ5 und sein Symbol im Infobereich</translation>
    </message>
    <message>
        <source>Exit button Hides TQ5</source>
        <translation>Schaltfläche Beenden blendet TQ5 aus</translation>
    </message>
    <message>
        <source>Always Ask </source>
        <translation>Immer fragen </translation>
    </message>
    <message>
        <source>    Add Shortcuts ...    </source>
        <translation>    Verknüpfungen hinzufügen ...    </translation>
    </message>
    <message>
        <source>My Desktop</source>
        <translation>Mein Desktop</translation>
    </message>
    <message>
        <source>My Programs Menu</source>
        <translation>Mein Programmmenü</translation>
    </message>
    <message>
        <source>    Miscellaneous    </source>
        <translation>    Verschiedenes    </translation>
    </message>
    <message>
        <source>Auto-Share When Hosting</source>
        <translation>Beim Leiten automatisch freigeben</translation>
    </message>
    <message>
        <source>Screen Capture Delay</source>
        <translation>Verzögerung der Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>(200ms)</source>
        <translation>(200 ms)</translation>
    </message>
    <message>
        <source>Auto-Share Recordings</source>
        <translation>Aufzeichnungen automatisch freigeben</translation>
    </message>
    <message>
        <source>Require Encryption</source>
        <translation>Verschlüsselung erzwingen</translation>
    </message>
    <message>
        <source>Show Private Chat With Public Chat</source>
        <translation>Privaten Chat mit öffentlichem Chat anzeigen</translation>
    </message>
    <message>
        <source>Save Logs to File</source>
        <translation>Protokolle in Datei speichern</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Kontoeinrichtung</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Revert Profile</source>
        <translation>Profil zurücksetzen</translation>
    </message>
    <message>
        <source>Manage Multiple Login Profiles (Requires Uninstall to Disable)</source>
        <translation>Mehrere Anmeldeprofile verwalten (Deaktivieren erfordert Deinstallation)</translation>
    </message>
    <message>
        <source>    Login Details    </source>
        <translation>    Anmeldedetails    </translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Your User Name might be your Email Address.</source>
        <translation>Ihr Benutzername ist möglicherweise Ihre E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Account Type (read only)</source>
        <translation>Kontotyp (schreibgeschützt)</translation>
    </message>
    <message>
        <source>No Account</source>
        <translation>Kein Konto</translation>
    </message>
    <message>
        <source>Authentication Server</source>
        <translation>Authentifizierungsserver</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>My Display Name</source>
        <translation>Mein Anzeigename</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Name of This Location or PC</source>
        <translation>Name dieses Standorts oder PCs</translation>
    </message>
    <message>
        <source>Manage Online...</source>
        <translation>Online verwalten...</translation>
    </message>
    <message>
        <source>Receive InComing Calls at This Location or PC</source>
        <translation>Eingehende Anrufe an diesem Standort oder PC empfangen</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>Audio-Einrichtung</translation>
    </message>
    <message>
        <source>Recording / Microphone</source>
        <translation>Aufnahme / Mikrofon</translation>
    </message>
    <message>
        <source>Playback / Headphones</source>
        <translation>Wiedergabe / Kopfhörer</translation>
    </message>
    <message>
        <source>Playback / Speakers</source>
        <translation>Wiedergabe / Lautsprecher</translation>
    </message>
    <message>
        <source>Ring On InComing Call</source>
        <translation>Bei eingehendem Anruf klingeln</translation>
    </message>
    <message>
        <source>Ring PC Speaker Too</source>
        <translation>Auch über den PC-Lautsprecher klingeln</translation>
    </message>
    <message>
        <source>(On InComing Cal)</source>
        <translation>(bei eingehendem Anruf)</translation>
    </message>
    <message>
        <source>    Advanced Features    </source>
        <translation>    Erweiterte Funktionen    </translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>SIP-TCP-Signalisierung</translation>
    </message>
    <message>
        <source>SIP Destination Port</source>
        <translation>SIP-Zielport</translation>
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
        <translation>    Puffergröße (Echtzeit-Regler)    </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Audio-Systemsteuerung</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>Netzwerkeinrichtung</translation>
    </message>
    <message>
        <source>    Network Proxy Settings    </source>
        <translation>    Netzwerk-Proxy-Einstellungen    </translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>No Proxies</source>
        <translation>Keine Proxys</translation>
    </message>
    <message>
        <source>Auto Discover Proxies</source>
        <translation>Proxys automatisch erkennen</translation>
    </message>
    <message>
        <source>Specify Web Proxies</source>
        <translation>Web-Proxys angeben</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-Proxy</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>HTTPS Proxy</source>
        <translation>HTTPS-Proxy</translation>
    </message>
    <message>
        <source>    Voice UDP Port Number (Requires Application Restart)    </source>
        <translation>    UDP-Port für Sprache (Neustart der Anwendung erforderlich)    </translation>
    </message>
    <message>
        <source>Specific</source>
        <translation>Festgelegt</translation>
    </message>
    <message>
        <source>Random (Recommended)</source>
        <translation>Zufällig (empfohlen)</translation>
    </message>
    <message>
        <source>    Internet Information    </source>
        <translation>    Internetinformationen    </translation>
    </message>
    <message>
        <source>Internet Speed</source>
        <translation>Internetgeschwindigkeit</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>56K Dialup Modem</source>
        <translation>56K-Modem</translation>
    </message>
    <message>
        <source>Low Speed DSL/Cable Modem</source>
        <translation>Langsames DSL/Kabelmodem</translation>
    </message>
    <message>
        <source>High Speed DSL/Cable Modem</source>
        <translation>Schnelles DSL/Kabelmodem</translation>
    </message>
    <message>
        <source>Nearest Location</source>
        <translation>Nächstgelegener Standort</translation>
    </message>
    <message>
        <source>Fail call if specified server is unavailable.</source>
        <translation>Anruf abbrechen, wenn der angegebene Server nicht verfügbar ist.</translation>
    </message>
</context>
<context>
    <name>SharingMenu</name>
    <message>
        <source>Whiteboard Sharing Options</source>
        <translation>Optionen der Whiteboard-Freigabe</translation>
    </message>
    <message>
        <source>Share Copy of Current Slide</source>
        <translation>Kopie der aktuellen Folie freigeben</translation>
    </message>
    <message>
        <source>Share and Present Copy of Slide</source>
        <translation>Kopie der Folie freigeben und präsentieren</translation>
    </message>
    <message>
        <source>Change Whiteboard Presenter</source>
        <translation>Whiteboard-Präsentator wechseln</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Gastgeber</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
</context>
<context>
    <name>SupportDialogHead</name>
    <message>
        <source>Copyright Quillmark. All rights reserved.</source>
        <translation>Copyright Quillmark. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 Version %2</translation>
    </message>
</context>
<context>
    <name>TextDefaults</name>
    <message>
        <source>Text Defaults</source>
        <translation>Textvorgaben</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Schriftfamilie</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Textstil</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Tab Spacing</source>
        <translation>Tabulatorabstand</translation>
    </message>
</context>
<context>
    <name>Tq4MeetingsMenu</name>
    <message>
        <source>Host a Meeting...</source>
        <translation>Besprechung leiten...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>Besprechung bearbeiten...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>Meine Besprechungen</translation>
    </message>
</context>
<context>
    <name>VideoDockWidget</name>
    <message>
        <source>Please finish Account Setup to see How-to Videos.</source>
        <translation>Bitte schließen Sie die Kontoeinrichtung ab, um Anleitungsvideos zu sehen.</translation>
    </message>
</context>
<context>
    <name>VoipTunerWindowHost</name>
    <message>
        <source>The sound settings panel (pavucontrol) is not installed. Install it, or use your desktop&apos;s sound settings.</source>
        <translation>Die Toneinstellungen (pavucontrol) sind nicht installiert. Installieren Sie sie oder verwenden Sie die Toneinstellungen Ihres Desktops.</translation>
    </message>
</context>
<context>
    <name>WebViewBridgeObject</name>
    <message>
        <source>Do you want to delete this room?</source>
        <translation>Möchten Sie diesen Raum löschen?</translation>
    </message>
</context>
<context>
    <name>WhiteBoardWindow</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Save Workbook</source>
        <translation>Arbeitsmappe &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Close Workbook</source>
        <translation>Arbeitsmappe s&amp;chließen</translation>
    </message>
    <message>
        <source>N&amp;ew Slide</source>
        <translation>N&amp;eue Folie</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>Am Raster &amp;ausrichten</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Rotate &amp;45° Clockwise</source>
        <translation>Um &amp;45° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate 45° degrees</source>
        <translation>Um 45° drehen</translation>
    </message>
    <message>
        <source>Rotate 4&amp;5° Counter-Clockwise</source>
        <translation>Um 4&amp;5° gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate 45° Counter-Clockwise</source>
        <translation>Um 45° gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>&amp;Canvas Size...</source>
        <translation>&amp;Größe der Arbeitsfläche...</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror shape horizontally</source>
        <translation>Form horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Mirror shape vertically</source>
        <translation>Form vertikal spiegeln</translation>
    </message>
    <message>
        <source>Move to &amp;Front</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Bring shape to the front in Z-Order</source>
        <translation>Form in der Z-Reihenfolge ganz nach vorne bringen</translation>
    </message>
    <message>
        <source>Move to &amp;Back</source>
        <translation>In den &amp;Hintergrund</translation>
    </message>
    <message>
        <source>Send shape to back in Z-Order</source>
        <translation>Form in der Z-Reihenfolge ganz nach hinten stellen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <translation>&amp;Tatsächliche Größe</translation>
    </message>
    <message>
        <source>Scale 1:1</source>
        <translation>Maßstab 1:1</translation>
    </message>
    <message>
        <source>Cle&amp;ar background</source>
        <translation>Hintergrund &amp;entfernen</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Open Workbook...</source>
        <translation>Arbeitsmappe ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open Workbook</source>
        <translation>Arbeitsmappe öffnen</translation>
    </message>
    <message>
        <source>Save Workbook &amp;As...</source>
        <translation>Arbeitsmappe speichern &amp;unter...</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste into &amp;new slide</source>
        <translation>In &amp;neue Folie einfügen</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>Auswahl a&amp;ufheben</translation>
    </message>
    <message>
        <source>&amp;Fit To Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Raster anzeigen</translation>
    </message>
    <message>
        <source>R&amp;esize...</source>
        <translation>&amp;Größe ändern...</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zurücksetzen...</translation>
    </message>
    <message>
        <source>Rotate &amp;90° Clockwise</source>
        <translation>Um &amp;90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate 9&amp;0° Counter-Clockwise</source>
        <translation>Um 9&amp;0° gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate &amp;180° Clockwise</source>
        <translation>Um &amp;180° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate C&amp;ustom...</source>
        <translation>&amp;Benutzerdefiniert drehen...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>T&amp;utorials</source>
        <translation>&amp;Lernprogramme</translation>
    </message>
    <message>
        <source>Rel&amp;ocate Toolbars</source>
        <translation>Symbolleisten &amp;neu anordnen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>An &amp;Breite anpassen</translation>
    </message>
    <message>
        <source>Fit to Width</source>
        <translation>An Breite anpassen</translation>
    </message>
    <message>
        <source>Fit to &amp;Height</source>
        <translation>An &amp;Höhe anpassen</translation>
    </message>
    <message>
        <source>Fit to Height</source>
        <translation>An Höhe anpassen</translation>
    </message>
    <message>
        <source>Show &amp;History</source>
        <translation>&amp;Verlauf anzeigen</translation>
    </message>
    <message>
        <source>Cl&amp;ose Polygon</source>
        <translation>Vieleck sch&amp;ließen</translation>
    </message>
    <message>
        <source>Show &amp;Bookmarks</source>
        <translation>&amp;Lesezeichen anzeigen</translation>
    </message>
    <message>
        <source>Show Bookmarks</source>
        <translation>Lesezeichen anzeigen</translation>
    </message>
    <message>
        <source>RestoreImageToOriginalSize</source>
        <translation>RestoreImageToOriginalSize</translation>
    </message>
    <message>
        <source>Restore To Original Size</source>
        <translation>Auf Originalgröße zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;New Workbook</source>
        <translation>&amp;Neue Arbeitsmappe</translation>
    </message>
    <message>
        <source>Listen for clients</source>
        <translation>Auf Clients warten</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Mit Server verbinden</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>Aus &amp;Datei...</translation>
    </message>
    <message>
        <source>From &amp;Clipboard</source>
        <translation>Aus der &amp;Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Not Scaled</source>
        <translation>&amp;Nicht skaliert</translation>
    </message>
    <message>
        <source>&amp;Scaled</source>
        <translation>&amp;Skaliert</translation>
    </message>
    <message>
        <source>S&amp;tretched</source>
        <translation>&amp;Gestreckt</translation>
    </message>
    <message>
        <source>Cente&amp;red</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Tiled</source>
        <translation>&amp;Gekachelt</translation>
    </message>
    <message>
        <source>Du&amp;plicate Slide</source>
        <translation>Folie du&amp;plizieren</translation>
    </message>
    <message>
        <source>Dele&amp;te Empty Slides</source>
        <translation>Leere Folien lös&amp;chen</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Sitzung anhalten</translation>
    </message>
    <message>
        <source>Hide Connect Menu</source>
        <translation>Verbindungsmenü ausblenden</translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation>Eine Ebene nach &amp;vorne</translation>
    </message>
    <message>
        <source>Bring shape forward in the Z-Order</source>
        <translation>Form in der Z-Reihenfolge eine Ebene nach vorne bringen</translation>
    </message>
    <message>
        <source>&amp;Send Backward</source>
        <translation>Eine Ebene nach &amp;hinten</translation>
    </message>
    <message>
        <source>Send shape backward in the Z-Order</source>
        <translation>Form in der Z-Reihenfolge eine Ebene nach hinten stellen</translation>
    </message>
    <message>
        <source>Cle&amp;ar Slide</source>
        <translation>Folie &amp;leeren</translation>
    </message>
    <message>
        <source>Clear Slide</source>
        <translation>Folie leeren</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Board</source>
        <translation>Whiteboard-Freigabe &amp;starten</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Sitzung fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Pointer</source>
        <translation>&amp;Zeiger</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>swapColors</source>
        <translation>swapColors</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Farben tauschen</translation>
    </message>
    <message>
        <source>defaultColors</source>
        <translation>defaultColors</translation>
    </message>
    <message>
        <source>Reset to Default Colors</source>
        <translation>Auf Standardfarben zurücksetzen</translation>
    </message>
    <message>
        <source>Promote to Presenter</source>
        <translation>Zum Präsentator befördern</translation>
    </message>
    <message>
        <source>S&amp;top Sharing Board</source>
        <translation>Whiteboard-Freigabe &amp;beenden</translation>
    </message>
    <message>
        <source>Stop Sharing Board</source>
        <translation>Whiteboard-Freigabe beenden</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Präsentation übernehmen</translation>
    </message>
    <message>
        <source>Make Me Moderator</source>
        <translation>Mich zum Moderator machen</translation>
    </message>
    <message>
        <source>Make Me Presenter</source>
        <translation>Mich zum Präsentator machen</translation>
    </message>
    <message>
        <source>Lose connection</source>
        <translation>Verbindung verlieren</translation>
    </message>
    <message>
        <source>Pause Presentation (debug)</source>
        <translation>Präsentation anhalten (Debug)</translation>
    </message>
    <message>
        <source>Save Slide As &amp;Image</source>
        <translation>Folie als &amp;Bild speichern</translation>
    </message>
    <message>
        <source>Save Slide As Image</source>
        <translation>Folie als Bild speichern</translation>
    </message>
    <message>
        <source>New BPMN Slide</source>
        <translation>Neue BPMN-Folie</translation>
    </message>
    <message>
        <source>&amp;Print Workbook...</source>
        <translation>Arbeitsmappe &amp;drucken...</translation>
    </message>
    <message>
        <source>Print Workbook</source>
        <translation>Arbeitsmappe drucken</translation>
    </message>
    <message>
        <source>Add Unknown Command</source>
        <translation>Unbekannten Befehl hinzufügen</translation>
    </message>
    <message>
        <source>Allow Student Pointers</source>
        <translation>Zeiger für Teilnehmer erlauben</translation>
    </message>
    <message>
        <source>Allow Students to use pointers</source>
        <translation>Teilnehmern die Verwendung von Zeigern erlauben</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Add Movie Shape</source>
        <translation>Filmform hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Shared Slide for Guests</source>
        <translation>Freigegebene Folie für Gäste duplizieren</translation>
    </message>
    <message>
        <source>New Snapshot from Slide</source>
        <translation>Neuer Schnappschuss aus Folie</translation>
    </message>
    <message>
        <source>Compress Workbook</source>
        <translation>Arbeitsmappe komprimieren</translation>
    </message>
    <message>
        <source>Compress And Save Workbook...</source>
        <translation>Arbeitsmappe komprimieren und speichern...</translation>
    </message>
    <message>
        <source>Configure Text Defaults...</source>
        <translation>Textvorgaben einstellen...</translation>
    </message>
    <message>
        <source>Open from Cloud</source>
        <translation>Aus der Cloud öffnen</translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation>Arbeitsmappe in die Cloud hochladen</translation>
    </message>
    <message>
        <source>Reload Slide</source>
        <translation>Folie neu laden</translation>
    </message>
    <message>
        <source>From URL...</source>
        <translation>Von URL...</translation>
    </message>
    <message>
        <source>Test Cloud Access</source>
        <translation>Cloud-Zugriff testen</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Add bookmark (Ctrl+K)</source>
        <translation>Lesezeichen hinzufügen (Ctrl+K)</translation>
    </message>
    <message>
        <source>Remove bookmark</source>
        <translation>Lesezeichen entfernen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>From Library</source>
        <translation>Aus der Bibliothek</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>WizardHostSession</name>
    <message>
        <source>Host A Session Wizard</source>
        <translation>Assistent zum Leiten einer Sitzung</translation>
    </message>
    <message>
        <source>Host Now</source>
        <translation>Jetzt leiten</translation>
    </message>
</context>
<context>
    <name>WizardHostSessionPage1</name>
    <message>
        <source>Available Meetings:</source>
        <translation>Verfügbare Besprechungen:</translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation>Zugangscode:</translation>
    </message>
    <message>
        <source>Dial using VoIP:</source>
        <translation>Über VoIP wählen:</translation>
    </message>
    <message>
        <source>Start sharing immediately:</source>
        <translation>Sofort mit der Freigabe beginnen:</translation>
    </message>
    <message>
        <source>Guests will see participant list:</source>
        <translation>Gäste sehen die Teilnehmerliste:</translation>
    </message>
    <message>
        <source>Guests can public chat:</source>
        <translation>Gäste können öffentlich chatten:</translation>
    </message>
    <message>
        <source>Guest-to-Guest private chat:</source>
        <translation>Privater Chat zwischen Gästen:</translation>
    </message>
    <message>
        <source>Mute Guests when they Join:</source>
        <translation>Gäste beim Beitritt stummschalten:</translation>
    </message>
    <message>
        <source>Guests can UnMute themselves:</source>
        <translation>Gäste können ihre Stummschaltung aufheben:</translation>
    </message>
    <message>
        <source>Voice dial-in number:</source>
        <translation>Einwahlnummer für Sprache:</translation>
    </message>
    <message>
        <source>Moderator access code:</source>
        <translation>Zugangscode für Moderatoren:</translation>
    </message>
    <message>
        <source>Guest access code:</source>
        <translation>Zugangscode für Gäste:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Host A Meeting</source>
        <translation>Besprechung leiten</translation>
    </message>
    <message>
        <source>Selected Planned Session or Create New Meeting</source>
        <translation>Geplante Sitzung auswählen oder neue Besprechung anlegen</translation>
    </message>
    <message>
        <source>%1 with PIN %2</source>
        <translation>%1 mit PIN %2</translation>
    </message>
    <message>
        <source>  (VoIP not available)</source>
        <translation>  (VoIP nicht verfügbar)</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>Besprechung anlegen</translation>
    </message>
    <message>
        <source>Edit Meeting</source>
        <translation>Besprechung bearbeiten</translation>
    </message>
    <message>
        <source>Please create a new session first</source>
        <translation>Bitte legen Sie zuerst eine neue Sitzung an</translation>
    </message>
</context>
<context>
    <name>WizardInvite</name>
    <message>
        <source>Invite Wizard</source>
        <translation>Einladungsassistent</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>For voice teleconferencing, please dial &lt;b&gt;%1&lt;/b&gt; and enter PIN: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Für die Telefonkonferenz wählen Sie bitte &lt;b&gt;%1&lt;/b&gt; und geben die PIN ein: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteEMail</name>
    <message>
        <source>Invite Others By Email</source>
        <translation>Andere per E-Mail einladen</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Bitte folgen Sie diesen Anweisungen</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Bitte folgen Sie diesen Anweisungen, um andere zur Sitzung %1 einzuladen</translation>
    </message>
    <message>
        <source>Please enter the guest email addresses (separated by commas) and click &lt;b&gt;Send Email&lt;/b&gt;</source>
        <translation>Bitte geben Sie die E-Mail-Adressen der Gäste ein (durch Kommas getrennt) und klicken Sie auf &lt;b&gt;E-Mail senden&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Gast nach Name und E-Mail fragen</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Fernsupport leisten</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Telefonkonferenz verwenden</translation>
    </message>
    <message>
        <source>guest@example.com</source>
        <translation>guest@example.com</translation>
    </message>
    <message>
        <source>Please enter one or more e-mail addresses separated by a comma</source>
        <translation>Bitte geben Sie eine oder mehrere durch Kommas getrennte E-Mail-Adressen ein</translation>
    </message>
    <message>
        <source>Please fix the invalid email address in the list</source>
        <translation>Bitte korrigieren Sie die ungültige E-Mail-Adresse in der Liste</translation>
    </message>
    <message>
        <source>Sending the email invitation...</source>
        <translation>Die E-Mail-Einladung wird gesendet...</translation>
    </message>
    <message>
        <source>The email invitation could not be sent. Please try again.</source>
        <translation>Die E-Mail-Einladung konnte nicht gesendet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Email invitation was sent</source>
        <translation>Die E-Mail-Einladung wurde gesendet</translation>
    </message>
    <message>
        <source>Error:  Please send email first or cancel</source>
        <translation>Fehler:  Bitte senden Sie zuerst die E-Mail oder brechen Sie ab</translation>
    </message>
</context>
<context>
    <name>WizardInviteIM</name>
    <message>
        <source>Invite Others By Instant Messenger</source>
        <translation>Andere per Instant Messenger einladen</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Bitte folgen Sie diesen Anweisungen</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Bitte folgen Sie diesen Anweisungen, um andere zur Sitzung %1 einzuladen</translation>
    </message>
    <message>
        <source>Open your Instant Messenger and PASTE the &lt;b&gt;Invite Message&lt;/b&gt; from your clipboard.</source>
        <translation>Öffnen Sie Ihren Instant Messenger und FÜGEN Sie die &lt;b&gt;Einladungsnachricht&lt;/b&gt; aus Ihrer Zwischenablage EIN.</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Gast nach Name und E-Mail fragen</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Fernsupport leisten</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Telefonkonferenz verwenden</translation>
    </message>
    <message>
        <source>Please join me at %1%2</source>
        <translation>Bitte nehmen Sie an meiner Besprechung teil: %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt; is already in your clipboard:&lt;br /&gt;%1</source>
        <translation>Die &lt;b&gt;Einladungsnachricht&lt;/b&gt; ist bereits in Ihrer Zwischenablage:&lt;br /&gt;%1</translation>
    </message>
</context>
<context>
    <name>WizardInvitePhone</name>
    <message>
        <source>Invite Others By Telephone</source>
        <translation>Andere per Telefon einladen</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Bitte folgen Sie diesen Anweisungen</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Bitte folgen Sie diesen Anweisungen, um andere zur Sitzung %1 einzuladen</translation>
    </message>
    <message>
        <source>Please ask your guests to:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Open their web browser and go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter the Access Code: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter their Name as they would like it to show in the Participant List and Email Address&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Check &quot;Remember Me&quot; if they want to avoid retyping this information in future&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on the &quot;Join&quot; or &quot;Get Remote Support&quot; button to connect to your Session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</source>
        <translation>Bitten Sie Ihre Gäste:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Ihren Webbrowser zu öffnen und &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; aufzurufen&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Dann auf &quot;Join a Meeting&quot; zu klicken&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Den Zugangscode einzugeben: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Ihren Namen, wie er in der Teilnehmerliste erscheinen soll, und ihre E-Mail-Adresse einzugeben&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&quot;Remember Me&quot; anzukreuzen, wenn sie diese Angaben künftig nicht erneut eingeben möchten&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Dann auf die Schaltfläche &quot;Join&quot; oder &quot;Get Remote Support&quot; zu klicken, um sich mit Ihrer Sitzung zu verbinden&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteSelect</name>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Andere einladen</translation>
    </message>
    <message>
        <source>How would You like to Invite Others</source>
        <translation>Wie möchten Sie andere einladen</translation>
    </message>
    <message>
        <source>How would You like to Invite Others to the Session %1</source>
        <translation>Wie möchten Sie andere zur Sitzung %1 einladen</translation>
    </message>
    <message>
        <source>Available Sessions:</source>
        <translation>Verfügbare Sitzungen:</translation>
    </message>
    <message>
        <source>Invite Someone over the &amp;Telephone</source>
        <translation>Jemanden per &amp;Telefon einladen</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Instant Messenger</source>
        <translation>Jemanden per &amp;Instant Messenger einladen</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Email</source>
        <translation>Jemanden per &amp;E-Mail einladen</translation>
    </message>
</context>
<context>
    <name>Xps</name>
    <message>
        <source>The web server %1 is reached over plain http: your password and location key travel unencrypted. Use an https address for the web server.</source>
        <translation>Der Webserver %1 wird über unverschlüsseltes http erreicht: Ihr Kennwort und Ihr Standortschlüssel werden unverschlüsselt übertragen. Verwenden Sie eine https-Adresse für den Webserver.</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test to Server %1.</source>
        <translation>Erster Verbindungstest zum Server %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Your account is not active.</source>
        <translation>Ihr Konto ist nicht aktiv.</translation>
    </message>
    <message>
        <source>Please click OK to open a browser to:</source>
        <translation>Bitte klicken Sie auf OK, um einen Browser zu öffnen mit:</translation>
    </message>
    <message>
        <source>No Data Servers Available</source>
        <translation>Keine Datenserver verfügbar</translation>
    </message>
    <message>
        <source>Could Not Connect to the Web Server</source>
        <translation>Keine Verbindung zum Webserver möglich</translation>
    </message>
    <message>
        <source>Unknown Server Response (%1).  Please try again.</source>
        <translation>Unbekannte Serverantwort (%1).  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid or empty file cannot be uploaded: &apos;%1&apos;</source>
        <translation>Ungültige oder leere Datei kann nicht hochgeladen werden: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>addRoom</name>
    <message>
        <source>Add New Room</source>
        <translation>Neuen Raum hinzufügen</translation>
    </message>
    <message>
        <source>Enter New Room Name</source>
        <translation>Namen für den neuen Raum eingeben</translation>
    </message>
    <message>
        <source>You are now being directed to the Room Info page where you can adjust the settings for your room.</source>
        <translation>Sie werden jetzt zur Seite mit den Rauminformationen weitergeleitet, auf der Sie die Einstellungen Ihres Raums anpassen können.</translation>
    </message>
</context>
<context>
    <name>sipx</name>
    <message>
        <source>Failed to create voice stack %1</source>
        <translation>Sprach-Stack %1 konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>Error creating transport %1</source>
        <translation>Fehler beim Erzeugen des Transports %1</translation>
    </message>
    <message>
        <source>Error starting voice stack %1</source>
        <translation>Fehler beim Starten des Sprach-Stacks %1</translation>
    </message>
    <message>
        <source>Could not detect a sound output device.  Please connect a speaker or headset and try again.</source>
        <translation>Es wurde kein Tonausgabegerät erkannt.  Bitte schließen Sie einen Lautsprecher oder ein Headset an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There was an error connecting to the voice server: %1</source>
        <translation>Beim Verbinden mit dem Sprachserver ist ein Fehler aufgetreten: %1</translation>
    </message>
    <message>
        <source>The sound device could not be switched: the sound system does not answer. The call keeps its devices until it does.</source>
        <translation>Das Audiogerät konnte nicht gewechselt werden: Das Audiosystem antwortet nicht. Der Anruf behält seine Geräte, bis es antwortet.</translation>
    </message>
</context>
<context>
    <name>tq4</name>
    <message>
        <source>Error Loading Locale</source>
        <translation>Fehler beim Laden der Sprache </translation>
    </message>
    <message>
        <source>Could not load the language file.
Please make sure the lang_*.qm is in the correct folder.</source>
        <translation>Die Sprachdatei konnte nicht geladen werden.
Bitte stellen Sie sicher, dass sich die lang_*.qm im richtigen Ordner befindet.</translation>
    </message>
    <message>
        <source>TQ%1 on %2</source>
        <translation>TQ%1 auf %2</translation>
    </message>
    <message>
        <source>Running as Administrator</source>
        <translation>Als Administrator ausgeführt</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Als Administrator ausführen</translation>
    </message>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Anruf trennen und Anwendung schließen?</translation>
    </message>
    <message>
        <source>Annotate Menu</source>
        <translation>Menü Beschriften</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>Freigegebenes Whiteboard</translation>
    </message>
    <message>
        <source>Desktop Annotations</source>
        <translation>Desktop-Anmerkungen</translation>
    </message>
    <message>
        <source>Could not start/stop the recording.<byte value="xd"/>
Information Code: The operation timed out.</source>
        <translation>Die Aufzeichnung konnte nicht gestartet/beendet werden.
Informationscode: Zeitüberschreitung des Vorgangs.</translation>
    </message>
    <message>
        <source>Error loading font </source>
        <translation>Fehler beim Laden der Schrift </translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Willkommensbildschirm</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Loaded</source>
        <translation>Präsentations&amp;modul geladen</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Präsentations&amp;modul laden</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Unavailable</source>
        <translation>Präsentations&amp;modul nicht verfügbar</translation>
    </message>
    <message>
        <source>Do you want to hang up the current call to dial another call?</source>
        <translation>Möchten Sie den aktuellen Anruf beenden, um einen anderen Anruf zu wählen?</translation>
    </message>
    <message>
        <source>voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>voicemails</source>
        <translation>Voicemails</translation>
    </message>
    <message>
        <source>Add &amp;New Meeting</source>
        <translation>&amp;Neue Besprechung hinzufügen</translation>
    </message>
    <message>
        <source>H&amp;ost a Meeting</source>
        <translation>Besprechung &amp;leiten</translation>
    </message>
    <message>
        <source>&amp;Join a Meeting</source>
        <translation>An einer Besprechung &amp;teilnehmen</translation>
    </message>
    <message>
        <source>Account Settings</source>
        <translation>Kontoeinstellungen</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Audio Tuning &amp;Wizard</source>
        <translation>Audio-Einrichtungs&amp;assistent</translation>
    </message>
    <message>
        <source>&amp;Invite Others</source>
        <translation>Andere &amp;einladen</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>Besprechung &amp;sperren</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Besprechung ent&amp;sperren</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>Raise &amp;Hand</source>
        <translation>&amp;Hand heben</translation>
    </message>
    <message>
        <source>Lower &amp;Hand</source>
        <translation>&amp;Hand senken</translation>
    </message>
    <message>
        <source>Mute My &amp;Mic</source>
        <translation>Mein &amp;Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Unmute My &amp;Mic</source>
        <translation>Stummschaltung meines &amp;Mikrofons aufheben</translation>
    </message>
    <message>
        <source>Mute E&amp;veryone</source>
        <translation>&amp;Alle stummschalten</translation>
    </message>
    <message>
        <source>&amp;Unmute Everyone</source>
        <translation>Stummschaltung aller a&amp;ufheben</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>&amp;Disconnect Myself</source>
        <translation>&amp;Mich trennen</translation>
    </message>
    <message>
        <source>Disconnect &amp;Everyone</source>
        <translation>&amp;Alle trennen</translation>
    </message>
    <message>
        <source>E&amp;xit Application</source>
        <translation>Anwendung &amp;beenden</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>P&amp;räsentation anzeigen</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>P&amp;räsentation ausblenden</translation>
    </message>
    <message>
        <source>&amp;Start Presenting</source>
        <translation>Präsentation &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Stop Presenting</source>
        <translation>Präsentation &amp;beenden</translation>
    </message>
    <message>
        <source>Presentation Set&amp;tings</source>
        <translation>Präsentations&amp;einstellungen</translation>
    </message>
    <message>
        <source>Pause &amp;Presentation</source>
        <translation>&amp;Präsentation anhalten</translation>
    </message>
    <message>
        <source>Resume &amp;Presentation</source>
        <translation>&amp;Präsentation fortsetzen</translation>
    </message>
    <message>
        <source>Disconnect from the Test My Setup playback?</source>
        <translation>Verbindung zur Wiedergabe von &quot;Meine Einrichtung testen&quot; trennen?</translation>
    </message>
    <message>
        <source>Enter PIN for Remote Support:</source>
        <translation>PIN für den Fernsupport eingeben:</translation>
    </message>
    <message>
        <source>Allow %1 to take remote control of your system?</source>
        <translation>%1 erlauben, Ihr System fernzusteuern?</translation>
    </message>
    <message>
        <source>My Number: %1</source>
        <translation>Meine Nummer: %1</translation>
    </message>
    <message>
        <source>You are already logged in at:</source>
        <translation>Sie sind bereits angemeldet bei:</translation>
    </message>
    <message>
        <source>Log in from this location instead?</source>
        <translation>Stattdessen von diesem Standort aus anmelden?</translation>
    </message>
    <message>
        <source>tq5 could not connect to the server.

You may be offline or blocked by a firewall or content filter.</source>
        <translation>tq5 konnte keine Verbindung zum Server herstellen.

Möglicherweise sind Sie offline oder werden von einer Firewall oder einem Inhaltsfilter blockiert.</translation>
    </message>
    <message>
        <source>Do you want to attempt to connect to the server again or enter offline mode?</source>
        <translation>Möchten Sie erneut versuchen, eine Verbindung zum Server herzustellen, oder in den Offline-Modus wechseln?</translation>
    </message>
    <message>
        <source>Stay Offline</source>
        <translation>Offline bleiben</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Online gehen</translation>
    </message>
    <message>
        <source> (Offline Mode)</source>
        <translation> (Offline-Modus)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Kontoprofile verwalten</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Verbindung wird getrennt</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Your Call is Disconnected</source>
        <translation>Ihr Anruf ist getrennt</translation>
    </message>
    <message>
        <source>A Data Session has been added to your Phone Call</source>
        <translation>Ihrem Telefonanruf wurde eine Datensitzung hinzugefügt</translation>
    </message>
    <message>
        <source>You are now Connected to your Data Session</source>
        <translation>Sie sind jetzt mit Ihrer Datensitzung verbunden</translation>
    </message>
    <message>
        <source>A Data Session has been removed from your Phone Call</source>
        <translation>Eine Datensitzung wurde aus Ihrem Telefonanruf entfernt</translation>
    </message>
    <message>
        <source>A Phone Call has been added to your Data Session</source>
        <translation>Ihrer Datensitzung wurde ein Telefonanruf hinzugefügt</translation>
    </message>
    <message>
        <source>You are now Connected to your Phone Call</source>
        <translation>Sie sind jetzt mit Ihrem Telefonanruf verbunden</translation>
    </message>
    <message>
        <source>A Phone Call has been removed from your Data Session</source>
        <translation>Ein Telefonanruf wurde aus Ihrer Datensitzung entfernt</translation>
    </message>
    <message>
        <source>Call From: %1</source>
        <translation>Anruf von: %1</translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation>Besprechung: %1</translation>
    </message>
    <message>
        <source>Redialing into the room to remain in Auto Support Mode.</source>
        <translation>Erneute Einwahl in den Raum, um im automatischen Support-Modus zu bleiben.</translation>
    </message>
    <message>
        <source> (idle)</source>
        <translation> (inaktiv)</translation>
    </message>
    <message>
        <source>Duration: %1 (%2)</source>
        <translation>Dauer: %1 (%2)</translation>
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
        <translation>Aufzeichnung läuft</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Aufzeichnung beendet</translation>
    </message>
    <message>
        <source>Playback Started</source>
        <translation>Wiedergabe gestartet</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Wiedergabe beendet</translation>
    </message>
    <message>
        <source>There was an error processing data from the server. Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; for assistance.</source>
        <translation>Beim Verarbeiten der Daten vom Server ist ein Fehler aufgetreten. Bitte &lt;a href=&quot;%1&quot;&gt;klicken Sie hier&lt;/a&gt;, um Hilfe zu erhalten.</translation>
    </message>
    <message>
        <source>Corrupt tile detected.  Please update your client to the latest version to avoid problems viewing the remote image.</source>
        <translation>Beschädigte Kachel erkannt.  Bitte aktualisieren Sie Ihren Client auf die neueste Version, um Probleme bei der Anzeige des entfernten Bildes zu vermeiden.</translation>
    </message>
    <message>
        <source>Your Presenter Module Driver requires a REBOOT before you can share your desktop or applications.</source>
        <translation>Ihr Treiber für das Präsentationsmodul erfordert einen NEUSTART, bevor Sie Ihren Desktop oder Anwendungen freigeben können.</translation>
    </message>
    <message>
        <source>You were disconnected by a moderator</source>
        <translation>Sie wurden von einem Moderator getrennt</translation>
    </message>
    <message>
        <source>The meeting was ended by a moderator</source>
        <translation>Die Besprechung wurde von einem Moderator beendet</translation>
    </message>
    <message>
        <source>Your remote support request was declined.</source>
        <translation>Ihre Anfrage nach Fernsupport wurde abgelehnt.</translation>
    </message>
    <message>
        <source>PIN=%1</source>
        <translation>PIN=%1</translation>
    </message>
    <message>
        <source>InComing Call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>Anrufer-ID</translation>
    </message>
    <message>
        <source>to</source>
        <translation>an</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Besetzt</translation>
    </message>
    <message>
        <source>Voice features disabled because UDP Traffic appears to be blocked.</source>
        <translation>Sprachfunktionen deaktiviert, da UDP-Verkehr anscheinend blockiert wird.</translation>
    </message>
    <message>
        <source>You are experiencing a problem with your audio subsystem and may require that you restart your computer.</source>
        <translation>Es gibt ein Problem mit Ihrem Audiosystem; möglicherweise müssen Sie Ihren Computer neu starten.</translation>
    </message>
    <message>
        <source>%1 new and %2 old %3</source>
        <translation>%1 neue und %2 alte %3</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 neue %2</translation>
    </message>
    <message>
        <source>Press to Dial</source>
        <translation>Zum Wählen drücken</translation>
    </message>
    <message>
        <source>Network cable unplugged</source>
        <translation>Netzwerkkabel nicht angeschlossen</translation>
    </message>
    <message>
        <source>Disable &amp;VoIP</source>
        <translation>&amp;VoIP deaktivieren</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>&amp;VoIP aktivieren</translation>
    </message>
    <message>
        <source>The call could not be transferred to %1.</source>
        <translation>Der Anruf konnte nicht an %1 weitergeleitet werden.</translation>
    </message>
    <message>
        <source>&amp;Volume Control</source>
        <translation>&amp;Lautstärkeregelung</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>&amp;Mikrofon</translation>
    </message>
    <message>
        <source>&amp;Speakers</source>
        <translation>&amp;Lautsprecher</translation>
    </message>
    <message>
        <source>&amp;Mute All Participants</source>
        <translation>&amp;Alle Teilnehmer stummschalten</translation>
    </message>
    <message>
        <source>&amp;Unmute All Participants</source>
        <translation>Stummschaltung aller Teilnehmer a&amp;ufheben</translation>
    </message>
    <message>
        <source>Mute Menu</source>
        <translation>Menü Stummschalten</translation>
    </message>
    <message>
        <source>Disconnect Menu</source>
        <translation>Menü Trennen</translation>
    </message>
    <message>
        <source>Presentation Menu</source>
        <translation>Menü Präsentation</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Open Recording Dialog...</source>
        <translation>Aufzeichnungsdialog öffnen...</translation>
    </message>
    <message>
        <source>Manage My Recordings Online...</source>
        <translation>Meine Aufzeichnungen online verwalten...</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menü Aufzeichnung</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Moderator</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Präsentiert</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <source>Supporting</source>
        <translation>Unterstützend</translation>
    </message>
    <message>
        <source>Playback Recording</source>
        <translation>Aufzeichnung wiedergeben</translation>
    </message>
    <message>
        <source>Please enter the 8 digit Playback number:</source>
        <translation>Bitte geben Sie die 8-stellige Wiedergabenummer ein:</translation>
    </message>
    <message>
        <source>Rejoin Meeting</source>
        <translation>Besprechung erneut beitreten</translation>
    </message>
    <message>
        <source>The connection to meeting %1 was lost.</source>
        <translation>Die Verbindung zur Besprechung %1 ist verloren gegangen.</translation>
    </message>
    <message>
        <source>&amp;Rejoin</source>
        <translation>&amp;Erneut beitreten</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>The connection to the meeting was lost.</source>
        <translation>Die Verbindung zur Besprechung ist verloren gegangen.</translation>
    </message>
    <message numerus="yes">
        <source>The meeting could not be rejoined after %n tries.</source>
        <translation>
            <numerusform>Der Besprechung konnte nach %n Versuch nicht erneut beigetreten werden.</numerusform>
            <numerusform>Der Besprechung konnte nach %n Versuchen nicht erneut beigetreten werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tq4Class</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Show &amp;Logs</source>
        <translation>&amp;Protokolle anzeigen</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Anruf</translation>
    </message>
    <message>
        <source>Show Participant List</source>
        <translation>Teilnehmerliste anzeigen</translation>
    </message>
    <message>
        <source>Show Hand Raise List</source>
        <translation>Liste der Handmeldungen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Text Chat</source>
        <translation>&amp;Text-Chat</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Freigeben</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>Nach &amp;neuer Version suchen</translation>
    </message>
    <message>
        <source>Remote &amp;Control</source>
        <translation>&amp;Fernsteuerung</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Click to Lock Session</source>
        <translation>Klicken, um die Sitzung zu sperren</translation>
    </message>
    <message>
        <source>Show Remote View</source>
        <translation>Entfernte Ansicht anzeigen</translation>
    </message>
    <message>
        <source>Click to Raise Your Hand</source>
        <translation>Klicken, um die Hand zu heben</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Freigabe anhalten</translation>
    </message>
    <message>
        <source>Dock Left</source>
        <translation>Links andocken</translation>
    </message>
    <message>
        <source>Dock Right</source>
        <translation>Rechts andocken</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Schwebendes Fenster</translation>
    </message>
    <message>
        <source>Floating Window On Top</source>
        <translation>Schwebendes Fenster im Vordergrund</translation>
    </message>
    <message>
        <source>Test Q</source>
        <translation>Test Q</translation>
    </message>
    <message>
        <source>No Queue Memberships</source>
        <translation>Keine Mitgliedschaften in Warteschlangen</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Anmelden</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Beschriften</translation>
    </message>
    <message>
        <source>System &amp;Information</source>
        <translation>System&amp;informationen</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Support</translation>
    </message>
    <message>
        <source>Speaker Phone</source>
        <translation>Freisprechen</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Präsentations&amp;modul laden</translation>
    </message>
    <message>
        <source>&amp;SIP</source>
        <translation>&amp;SIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>&amp;VoIP aktivieren</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Audio-Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Call Info</source>
        <translation>Anrufinfo</translation>
    </message>
    <message>
        <source>What&apos;s New...</source>
        <translation>Neuigkeiten...</translation>
    </message>
    <message>
        <source>Upload Logs to Support Team</source>
        <translation>Protokolle an das Support-Team hochladen</translation>
    </message>
    <message>
        <source>Upload Screen Shot to Support Team</source>
        <translation>Bildschirmfoto an das Support-Team hochladen</translation>
    </message>
    <message>
        <source>What Am I Sending</source>
        <translation>Was sende ich</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Viewer Scaling</source>
        <translation>Skalierung der Ansicht</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Verknüpfung anlegen</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Als Administrator ausführen</translation>
    </message>
    <message>
        <source>język polski</source>
        <translation>język polski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>New Translation</source>
        <translation>Neue Übersetzung</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Kontoprofile verwalten</translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>SIP-TCP-Signalisierung</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Startbildschirm</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>sdg</source>
        <translation>sdg</translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation>Besprechung verlassen</translation>
    </message>
    <message>
        <source>Manage Moderators</source>
        <translation>Moderatoren verwalten</translation>
    </message>
    <message>
        <source>Set Automatic Remote Support</source>
        <translation>Automatischen Fernsupport einstellen</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>Web-Cache leeren</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Online gehen</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>Anmelden...</translation>
    </message>
    <message>
        <source>Meeting Feedback</source>
        <translation>Feedback zur Besprechung</translation>
    </message>
    <message>
        <source>Use Web Whiteboard</source>
        <translation>Web-Whiteboard verwenden</translation>
    </message>
    <message>
        <source>Reload Web Whiteboard</source>
        <translation>Web-Whiteboard neu laden</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Developer Function</source>
        <translation>Entwicklerfunktion</translation>
    </message>
    <message>
        <source>Play Recording...</source>
        <translation>Aufzeichnung abspielen...</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>Live-Support</translation>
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
        <source>TQ4</source>
        <translation>TQ4</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>TqPhone</source>
        <translation>TqPhone</translation>
    </message>
    <message>
        <source>Dial Number</source>
        <translation>Nummer wählen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Enter Access Code or Voice Number Here</source>
        <translation>Zugangscode oder Telefonnummer hier eingeben</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>Meine Aufzeichnungen</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Anleitungsvideos</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>Meine Sitzungen</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>Klicken Sie auf einen Namen, um Fernsteuerung, Co-Präsentation oder Fernsupport zu ermöglichen.</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>Hand heben</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>Automatisch annehmen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Select the person you want to chat to</source>
        <translation>Wählen Sie die Person aus, mit der Sie chatten möchten</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Chat-Nachricht hier eingeben:</translation>
    </message>
    <message>
        <source>Click here to always view most recent chat</source>
        <translation>Hier klicken, um immer den neuesten Chat zu sehen</translation>
    </message>
    <message>
        <source>Click here to send your text chat</source>
        <translation>Hier klicken, um Ihre Chat-Nachricht zu senden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Sprache auswählen</translation>
    </message>
    <message>
        <source>Select Account Profile</source>
        <translation>Kontoprofil auswählen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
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
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Encrypted Chat and Presentation</source>
        <translation>Verschlüsselter Chat und verschlüsselte Präsentation</translation>
    </message>
</context>
<context>
    <name>tqApp</name>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Anruf trennen und Anwendung schließen?</translation>
    </message>
    <message>
        <source>Disconnect from Call and Suspend?</source>
        <translation>Anruf trennen und in den Ruhezustand wechseln?</translation>
    </message>
</context>
<context>
    <name>tqphone</name>
    <message>
        <source>VoIP: In Coming Call</source>
        <translation>VoIP: eingehender Anruf</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>Anrufer-ID</translation>
    </message>
    <message>
        <source>to</source>
        <translation>an</translation>
    </message>
    <message>
        <source>The voice engine %1 could not be loaded, so calls are not available. Installing the client again may repair it.</source>
        <translation>Die Sprach-Engine %1 konnte nicht geladen werden, daher sind keine Anrufe möglich. Eine erneute Installation des Clients kann das Problem beheben.</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>Vor dem Fortfahren muss eine erforderliche Aktualisierung installiert werden.</translation>
    </message>
    <message>
        <source>A new version of the client software is available for download.</source>
        <translation>Eine neue Version der Client-Software steht zum Herunterladen bereit.</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>Herunterladen &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Start Install</source>
        <translation>Installation &amp;starten</translation>
    </message>
    <message>
        <source>Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again</source>
        <translation>Fehler bei der Downloadgröße.  Erwartet wurden %1 Bytes, empfangen wurden %2 Bytes.  Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Incomplete download.  Please try again</source>
        <translation>Unvollständiger Download.  Bitte versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>updaterClass</name>
    <message>
        <source>0% Downloaded</source>
        <translation>0% heruntergeladen</translation>
    </message>
    <message>
        <source>na</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>Herunterladen &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>Herunterladen &amp;starten</translation>
    </message>
</context>
</TS>
