<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de">
<context>
    <name>ComparisonMarks</name>
    <message>
        <source>ausgewählt</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>nicht ausgewählt</source>
        <translation>not selected</translation>
    </message>
    <message>
        <source>(leer)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Unterschiede</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unterschiede zu %1 (%2)</source>
        <translation>Differences from %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckDialog</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>, Seriennummer %1</source>
        <translation>, serial number %1</translation>
    </message>
    <message>
        <source>, Familie %1</source>
        <translation>, family %1</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>kein Gerät zum Öffnen</source>
        <translation>no device to open</translation>
    </message>
    <message>
        <source>, Treiber %1</source>
        <translation>, driver %1</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>, Latenz %1 ms</source>
        <translation>, latency %1 ms</translation>
    </message>
    <message>
        <source>, Zugriff ja</source>
        <translation>, access yes</translation>
    </message>
    <message>
        <source>, Zugriff nein</source>
        <translation>, access no</translation>
    </message>
    <message>
        <source>Verbindung prüfen</source>
        <translation>Check Connection</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Check Again</translation>
    </message>
    <message>
        <source>Mit Wählgerät prüfen</source>
        <translation>Check with Dialer</translation>
    </message>
    <message>
        <source>Öffnet das Wählgerät wie beim Senden und wartet auf seinen Gruß. Das setzt es zurück.</source>
        <translation>Opens the dialer as Send does and waits for its greeting. This resets it.</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Den Bericht in die Zwischenablage legen, für den Kundendienst.</source>
        <translation>Copies the report to the clipboard, for customer service.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Das Wählgerät ist erreichbar.</source>
        <translation>The dialer can be reached.</translation>
    </message>
    <message>
        <source>Das Wählgerät ist nicht erreichbar.</source>
        <translation>The dialer cannot be reached.</translation>
    </message>
    <message>
        <source>Kein Problem gefunden.</source>
        <translation>No problem found.</translation>
    </message>
    <message>
        <source>Abhilfe: %1</source>
        <translation>Remedy: %1</translation>
    </message>
    <message>
        <source>Öffnen wie beim Senden: %1</source>
        <translation>Opening as Send does: %1</translation>
    </message>
    <message>
        <source>Das Wählgerät hat sich gemeldet.</source>
        <translation>The dialer answered.</translation>
    </message>
    <message>
        <source>Gefundene Geräte</source>
        <translation>Devices found</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>das emulierte Wählgerät im Programm, ohne USB</source>
        <translation>the emulated dialer inside the program, without USB</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Das ist keine Einstellungsdatei (*.pff) und wird nicht eingefügt.</source>
        <translation>This is not a settings file (*.pff) and will not be inserted.</translation>
    </message>
    <message>
        <source>%1 ist keine Einstellungsdatei (*.pff) und wird nicht eingefügt.</source>
        <translation>%1 is not a settings file (*.pff) and will not be inserted.</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Verlauf der Wählgeräte</source>
        <translation>History of the dialers</translation>
    </message>
    <message>
        <source>Wählgerät / Zeit</source>
        <translation>Dialer / Time</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>&amp;Compare</translation>
    </message>
    <message>
        <source>O&amp;rdner öffnen</source>
        <translation>Open &amp;Folder</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Noch kein Wählgerät gelesen oder gesendet.</source>
        <translation>No dialer read or sent yet.</translation>
    </message>
    <message>
        <source>Bitte einen Eintrag wählen.</source>
        <translation>Please choose an entry.</translation>
    </message>
    <message>
        <source>Der Eintrag %1 ist nicht mehr vorhanden.</source>
        <translation>The entry %1 no longer exists.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;As …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>Save as P&amp;DF …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>E&amp;dit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Vergleichen mit Datei …</source>
        <translation>&amp;Compare with File …</translation>
    </message>
    <message>
        <source>&amp;Markierungen entfernen</source>
        <translation>Clear &amp;Marks</translation>
    </message>
    <message>
        <source>&amp;Wählgerät</source>
        <translation>D&amp;ialer</translation>
    </message>
    <message>
        <source>&amp;Senden</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>&amp;Lesen</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>Mit Wählgerät &amp;vergleichen</source>
        <translation>Co&amp;mpare with Dialer</translation>
    </message>
    <message>
        <source>V&amp;erlauf …</source>
        <translation>&amp;History …</translation>
    </message>
    <message>
        <source>Vor dem Senden ver&amp;gleichen</source>
        <translation>Compare &amp;Before Sending</translation>
    </message>
    <message>
        <source>Verbindung &amp;prüfen …</source>
        <translation>&amp;Check Connection …</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Tastenkürzel</source>
        <translation>&amp;Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Ü&amp;ber rtwprog</source>
        <translation>&amp;About rtwprog</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Die Sprache wechselt, wenn rtwprog das nächste Mal startet.</source>
        <translation>The language changes the next time rtwprog starts.</translation>
    </message>
    <message>
        <source>Alt+C	Clear: alle Felder auf ihre Vorgaben
Alt+S	Save: unter einem Namen speichern
Alt+O	Open: Konfigurationsfile öffnen
Alt+R	Read: vom Wählgerät lesen
Alt+E	Send: zum Wählgerät senden

Strg+N	Neu (wie Clear)
Strg+O	Öffnen …
Strg+S	Speichern in die geöffnete Datei
Strg+Umschalt+S	Speichern unter …
Strg+P	Drucken …
Strg+Umschalt+P	Verbindung prüfen …
Strg+Q	Beenden
Strg+Z	Rückgängig
Strg+Y, Strg+Umschalt+Z	Wiederholen
F1	Diese Übersicht

Alt+D, Alt+B, Alt+W, Alt+H	die Menüs Datei, Bearbeiten, Wählgerät, Hilfe
Tab, Umschalt+Tab	zum nächsten, vorigen Feld
Strg+Tab	zur nächsten Seite</source>
        <translation>Alt+C	Clear: all fields to their defaults
Alt+S	Save: save under a name
Alt+O	Open: open a configuration file
Alt+R	Read: read from the dialer
Alt+E	Send: send to the dialer

Ctrl+N	New (like Clear)
Ctrl+O	Open …
Ctrl+S	Save to the open file
Ctrl+Shift+S	Save As …
Ctrl+P	Print …
Ctrl+Shift+P	Check Connection …
Ctrl+Q	Quit
Ctrl+Z	Undo
Ctrl+Y, Ctrl+Shift+Z	Redo
F1	This overview

Alt+F, Alt+D, Alt+I, Alt+H	the menus File, Edit, Dialer, Help
Tab, Shift+Tab	to the next, previous field
Ctrl+Tab	to the next page</translation>
    </message>
    <message>
        <source>rtwprog %1
Programmer für das Wählgerät RTW 53 zem

Lizenz: GPL-3.0-or-later
Handbuch: man rtwprog (und man rtwctl für die Kommandozeile)</source>
        <translation>rtwprog %1
Programmer for the RTW 53 zem dialer

Licence: GPL-3.0-or-later
Manual: man rtwprog (and man rtwctl for the command line)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <source>Die Übertragung mit dem Wählgerät wird beendet.</source>
        <translation>The transfer with the dialer is being ended.</translation>
    </message>
</context>
<context>
    <name>SheetDocument</name>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Verbindung prüfen</source>
        <translation>Check connection</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>● geändert</source>
        <translation>● modified</translation>
    </message>
    <message>
        <source>Die Konfiguration weicht von der zuletzt geöffneten, gespeicherten, gelesenen oder gesendeten ab.</source>
        <translation>The configuration differs from the one last opened, saved, read or sent.</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>emuliertes Gerät</source>
        <translation>emulated dialer</translation>
    </message>
    <message>
        <source>Dialer RTW files (*.pff) (*.pff)</source>
        <translation>Dialer RTW files (*.pff) (*.pff)</translation>
    </message>
    <message>
        <source>All files (*.*) (*)</source>
        <translation>All files (*.*) (*)</translation>
    </message>
    <message>
        <source>Programmer für RTW 53  zem - USB</source>
        <translation>Programmer for RTW 53  zem - USB</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde seit dem Öffnen von einem anderen Programm geändert. Soll sie trotzdem überschrieben werden? Die Änderungen des anderen Programms gehen dann verloren.</source>
        <translation>Another program has changed the file %1 since it was opened. Overwrite it anyway? The other program&apos;s changes will then be lost.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichert die derzeitige Konfiguration auf der Festplatte (Alt+S)</source>
        <translation>Saves the current configuration to disk (Alt+S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Ladet ein Konfigurationsfile von der Festplatte in das Programm (Alt+O)</source>
        <translation>Loads a configuration file from disk into the program (Alt+O)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>S&amp;end</translation>
    </message>
    <message>
        <source>Sendet das Konfigurationsfile zum Wählgerät (Alt+E)</source>
        <translation>Sends the configuration file to the dialer (Alt+E)</translation>
    </message>
    <message>
        <source>Keine Unterschiede.</source>
        <translation>No differences.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Vergleichen mit Datei</source>
        <translation>Compare with File</translation>
    </message>
    <message>
        <source>Konfiguration (*.pff);;Alle Dateien (*)</source>
        <translation>Configuration (*.pff);;All files (*)</translation>
    </message>
    <message>
        <source>Wählgerät</source>
        <translation>Dialer</translation>
    </message>
    <message>
        <source>Keine Unterschiede. Trotzdem senden?</source>
        <translation>No differences. Send anyway?</translation>
    </message>
    <message numerus="yes">
        <source>%n Felder unterscheiden sich vom Wählgerät. Senden?</source>
        <translation>
            <numerusform>%n field differs from the dialer. Send?</numerusform>
            <numerusform>%n fields differ from the dialer. Send?</numerusform>
        </translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet. Die Übersicht kann mit „Als PDF speichern…“ gesichert werden.</source>
        <translation>No printer is set up. The overview can be saved with “Save as PDF…”.</translation>
    </message>
    <message>
        <source>Konfiguration des Wählgeräts</source>
        <translation>Dialer configuration</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Verbindung: %1</source>
        <translation>Connection: %1</translation>
    </message>
    <message>
        <source>Senden gelungen um %1</source>
        <translation>Send succeeded at %1</translation>
    </message>
    <message>
        <source>Lesen gelungen um %1</source>
        <translation>Read succeeded at %1</translation>
    </message>
    <message>
        <source>Senden abgebrochen um %1</source>
        <translation>Send cancelled at %1</translation>
    </message>
    <message>
        <source>Lesen abgebrochen um %1</source>
        <translation>Read cancelled at %1</translation>
    </message>
    <message>
        <source>Senden nicht begonnen um %1</source>
        <translation>Send not started at %1</translation>
    </message>
    <message>
        <source>Lesen nicht begonnen um %1</source>
        <translation>Read not started at %1</translation>
    </message>
    <message>
        <source>Senden fehlgeschlagen um %1</source>
        <translation>Send failed at %1</translation>
    </message>
    <message>
        <source>Lesen fehlgeschlagen um %1</source>
        <translation>Read failed at %1</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Über rtwprog</source>
        <translation>About rtwprog</translation>
    </message>
    <message>
        <source>Die Übertragung ist gelungen, aber sie konnte nicht im Verlauf des Geräts gesichert werden:
%1</source>
        <translation>The transfer succeeded, but it could not be kept in the dialer&apos;s history:
%1</translation>
    </message>
    <message>
        <source>1 Nummer wurde nicht übernommen:</source>
        <translation>1 number was not accepted:</translation>
    </message>
    <message numerus="yes">
        <source>%n Nummern wurden nicht übernommen:</source>
        <translation>
            <numerusform>%n number was not accepted:</numerusform>
            <numerusform>%n numbers were not accepted:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… und %n weitere</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Wiederherstellungsdatei nicht schreibbar: %1</source>
        <translation>Recovery file cannot be written: %1</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei %1 ist nicht mehr da: ein anderes Fenster hat sie schon übernommen oder beiseitegelegt. Es wurde nichts geändert.</source>
        <translation>The recovery file %1 is no longer there: another window has already taken it over or put it aside. Nothing was changed.</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei %1 kann nicht ganz gelesen werden. Es wurde nichts geändert.</source>
        <translation>The recovery file %1 cannot be read whole. Nothing was changed.</translation>
    </message>
    <message>
        <source>die Konfigurationsdatei</source>
        <translation>the configuration file</translation>
    </message>
    <message>
        <source>Die PDF-Datei</source>
        <translation>The PDF file</translation>
    </message>
</context>
<context>
    <name>TfRead</name>
    <message>
        <source>Laden Daten von der Wählgerät</source>
        <translation>Reading data from the dialer</translation>
    </message>
    <message>
        <source>Laden daten.Bitte warten...</source>
        <translation>Reading data. Please wait...</translation>
    </message>
</context>
<context>
    <name>TfSend</name>
    <message>
        <source>Sende Daten an das Wählgerät</source>
        <translation>Sending data to the dialer</translation>
    </message>
    <message>
        <source>Sende daten.Bitte warten....</source>
        <translation>Sending data. Please wait...</translation>
    </message>
</context>
</TS>
