<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="de">
<context>
    <name>ComparisonMarks</name>
    <message>
        <source>ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(leer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterschiede</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterschiede zu %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionCheckDialog</name>
    <message>
        <source>„%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Seriennummer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Familie %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Gerät zum Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Treiber %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Latenz %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Zugriff ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Zugriff nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit Wählgerät prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet das Wählgerät wie beim Senden und wartet auf seinen Gruß. Das setzt es zurück.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Bericht in die Zwischenablage legen, für den Kundendienst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Wählgerät ist erreichbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Wählgerät ist nicht erreichbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Problem gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abhilfe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen wie beim Senden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Wählgerät hat sich gemeldet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefundene Geräte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Das ist keine Einstellungsdatei (*.pff) und wird nicht eingefügt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist keine Einstellungsdatei (*.pff) und wird nicht eingefügt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Verlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf der Wählgeräte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählgerät / Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;rdner öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch kein Wählgerät gelesen oder gesendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen Eintrag wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Eintrag %1 ist nicht mehr vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vergleichen mit Datei …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Markierungen entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wählgerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Senden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit Wählgerät &amp;vergleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;erlauf …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor dem Senden ver&amp;gleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung &amp;prüfen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tastenkürzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ü&amp;ber rtwprog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sprache wechselt, wenn rtwprog das nächste Mal startet.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rtwprog %1
Programmer für das Wählgerät RTW 53 zem

Lizenz: GPL-3.0-or-later
Handbuch: man rtwprog (und man rtwctl für die Kommandozeile)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <source>Die Übertragung mit dem Wählgerät wird beendet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetDocument</name>
    <message>
        <source>Seite %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Verbindung prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Konfiguration weicht von der zuletzt geöffneten, gespeicherten, gelesenen oder gesendeten ab.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emuliertes Gerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialer RTW files (*.pff) (*.pff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*) (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer für RTW 53  zem - USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 wurde seit dem Öffnen von einem anderen Programm geändert. Soll sie trotzdem überschrieben werden? Die Änderungen des anderen Programms gehen dann verloren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert die derzeitige Konfiguration auf der Festplatte (Alt+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladet ein Konfigurationsfile von der Festplatte in das Programm (Alt+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sendet das Konfigurationsfile zum Wählgerät (Alt+E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Unterschiede.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergleichen mit Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfiguration (*.pff);;Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählgerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Unterschiede. Trotzdem senden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Felder unterscheiden sich vom Wählgerät. Senden?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Senden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet. Die Übersicht kann mit „Als PDF speichern…“ gesichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfiguration des Wählgeräts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senden gelungen um %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesen gelungen um %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senden abgebrochen um %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesen abgebrochen um %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senden nicht begonnen um %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesen nicht begonnen um %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senden fehlgeschlagen um %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesen fehlgeschlagen um %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über rtwprog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Übertragung ist gelungen, aber sie konnte nicht im Verlauf des Geräts gesichert werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Nummer wurde nicht übernommen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Nummern wurden nicht übernommen:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… und %n weitere</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Wiederherstellungsdatei nicht schreibbar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfRead</name>
    <message>
        <source>Laden Daten von der Wählgerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laden daten.Bitte warten...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfSend</name>
    <message>
        <source>Sende Daten an das Wählgerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sende daten.Bitte warten....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
