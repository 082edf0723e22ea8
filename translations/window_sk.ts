<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="de">
<context>
    <name>Arguments</name>
    <message>
        <source>Bearbeitet, speichert, sendet und liest die Konfiguration des GSM-Wählgeräts RTW 53.</source>
        <translation>Upravuje, ukladá, odosiela a číta konfiguráciu GSM komunikátora RTW 53.</translation>
    </message>
    <message>
        <source>Ein nachgebildetes Wählgerät anschließen, im Takt der echten 9600-Baud-Leitung.</source>
        <translation>Pripojiť emulované zariadenie v takte skutočnej linky 9600 baudov.</translation>
    </message>
    <message>
        <source>Das Wählgerät über dieses serielle Gerät erreichen.</source>
        <translation>Pripojiť sa k zariadeniu cez toto sériové zariadenie.</translation>
    </message>
    <message>
        <source>Das Konfigurationsblatt von FILE als PDF schreiben, ohne Fenster.</source>
        <translation>Zapísať konfiguračný list súboru FILE ako PDF, bez okna.</translation>
    </message>
    <message>
        <source>Die DTMF-Codes auf das Blatt drucken.</source>
        <translation>Vytlačiť kódy DTMF na list.</translation>
    </message>
    <message>
        <source>Das Papier des Blatts: a4 (Vorgabe) oder letter.</source>
        <translation>Papier listu: a4 (predvolený) alebo letter.</translation>
    </message>
    <message>
        <source>Die Sprache des Fensters: de, en oder sk (sonst die unter Hilfe &gt; Sprache gewählte, sonst die des Systems).</source>
        <translation>Jazyk okna: de, en alebo sk (inak ten zvolený v Hilfe &gt; Sprache, inak jazyk systému).</translation>
    </message>
    <message>
        <source>Eine Einstellungsdatei (.pff), die beim Start geöffnet wird.</source>
        <translation>Súbor nastavení (.pff), ktorý sa otvorí pri štarte.</translation>
    </message>
    <message>
        <source>--simulate und --port schließen einander aus.</source>
        <translation>--simulate a --port sa navzájom vylučujú.</translation>
    </message>
    <message>
        <source>Beim Start kann nur eine FILE geöffnet werden.</source>
        <translation>Pri štarte sa dá otvoriť iba jeden FILE.</translation>
    </message>
    <message>
        <source>--port braucht den Pfad eines seriellen Geräts.</source>
        <translation>--port potrebuje cestu k sériovému zariadeniu.</translation>
    </message>
    <message>
        <source>--sheet braucht OUT.pdf und eine FILE.pff.</source>
        <translation>--sheet potrebuje OUT.pdf a FILE.pff.</translation>
    </message>
    <message>
        <source>--show-codes und --paper gehören zu --sheet.</source>
        <translation>--show-codes a --paper patria k --sheet.</translation>
    </message>
    <message>
        <source>--paper nimmt a4 oder letter.</source>
        <translation>--paper berie a4 alebo letter.</translation>
    </message>
    <message>
        <source>--lang nimmt de, en oder sk.</source>
        <translation>--lang berie de, en alebo sk.</translation>
    </message>
    <message>
        <source>Mehr Auskunft gibt „rtwprog --help“.</source>
        <translation>Skúste &apos;rtwprog --help&apos;.</translation>
    </message>
</context>
<context>
    <name>ComparisonMarks</name>
    <message>
        <source>ausgewählt</source>
        <translation>vybraté</translation>
    </message>
    <message>
        <source>nicht ausgewählt</source>
        <translation>nevybraté</translation>
    </message>
    <message>
        <source>(leer)</source>
        <translation>(prázdne)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unterschiede zu %1 (%2)</source>
        <translation>Rozdiely oproti %1 (%2)</translation>
    </message>
    <message>
        <source>(keine Auswahl)</source>
        <translation>(nič nevybraté)</translation>
    </message>
    <message>
        <source>%1 (anderer Code)</source>
        <translation>%1 (iný kód)</translation>
    </message>
    <message>
        <source>(im Fenster nicht sichtbar)</source>
        <translation>(v okne nie je viditeľné)</translation>
    </message>
    <message>
        <source>Vergleich schließen</source>
        <translation>Zavrieť porovnanie</translation>
    </message>
    <message>
        <source>Feld</source>
        <translation>Pole</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckDialog</name>
    <message>
        <source>„%1“</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>, Seriennummer %1</source>
        <translation>, sériové číslo %1</translation>
    </message>
    <message>
        <source>, Familie %1</source>
        <translation>, rodina %1</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>neznáma</translation>
    </message>
    <message>
        <source>kein Gerät zum Öffnen</source>
        <translation>žiadne zariadenie na otvorenie</translation>
    </message>
    <message>
        <source>, Treiber %1</source>
        <translation>, ovládač %1</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>žiadny</translation>
    </message>
    <message>
        <source>, Latenz %1 ms</source>
        <translation>, latencia %1 ms</translation>
    </message>
    <message>
        <source>, Zugriff ja</source>
        <translation>, prístup áno</translation>
    </message>
    <message>
        <source>, Zugriff nein</source>
        <translation>, prístup nie</translation>
    </message>
    <message>
        <source>Verbindung prüfen</source>
        <translation>Skontrolovať spojenie</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Skontrolovať znova</translation>
    </message>
    <message>
        <source>Mit Wählgerät prüfen</source>
        <translation>Skontrolovať s vytáčačom</translation>
    </message>
    <message>
        <source>Öffnet das Wählgerät wie beim Senden und wartet auf seinen Gruß. Das setzt es zurück.</source>
        <translation>Otvorí vytáčač ako pri odosielaní a čaká na jeho pozdrav. Tým sa vytáčač resetuje.</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Den Bericht in die Zwischenablage legen, für den Kundendienst.</source>
        <translation>Skopíruje správu do schránky pre zákaznícky servis.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Das Wählgerät ist erreichbar.</source>
        <translation>Vytáčač je dosiahnuteľný.</translation>
    </message>
    <message>
        <source>Das Wählgerät ist nicht erreichbar.</source>
        <translation>Vytáčač nie je dosiahnuteľný.</translation>
    </message>
    <message>
        <source>Kein Problem gefunden.</source>
        <translation>Nenašiel sa žiadny problém.</translation>
    </message>
    <message>
        <source>Abhilfe: %1</source>
        <translation>Náprava: %1</translation>
    </message>
    <message>
        <source>Öffnen wie beim Senden: %1</source>
        <translation>Otvorenie ako pri odosielaní: %1</translation>
    </message>
    <message>
        <source>Das Wählgerät hat sich gemeldet.</source>
        <translation>Vytáčač sa ozval.</translation>
    </message>
    <message>
        <source>Gefundene Geräte</source>
        <translation>Nájdené zariadenia</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>das emulierte Wählgerät im Programm, ohne USB</source>
        <translation>emulovaný vytáčač v programe, bez USB</translation>
    </message>
    <message>
        <source>Befunde der Prüfung</source>
        <translation>Zistenia kontroly</translation>
    </message>
    <message>
        <source>Mehr dazu in der Anleitung</source>
        <translation>Viac v návode</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Das ist keine Einstellungsdatei (*.pff) und wird nicht eingefügt.</source>
        <translation>Toto nie je súbor nastavení (*.pff) a nevloží sa.</translation>
    </message>
    <message>
        <source>%1 ist keine Einstellungsdatei (*.pff) und wird nicht eingefügt.</source>
        <translation>%1 nie je súbor nastavení (*.pff) a nevloží sa.</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Verlauf</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Verlauf der Wählgeräte</source>
        <translation>História vytáčačov</translation>
    </message>
    <message>
        <source>Wählgerät / Zeit</source>
        <translation>Vytáčač / Čas</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>&amp;Porovnať</translation>
    </message>
    <message>
        <source>O&amp;rdner öffnen</source>
        <translation>Otvoriť p&amp;riečinok</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Načítanie</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Odoslanie</translation>
    </message>
    <message>
        <source>Noch kein Wählgerät gelesen oder gesendet.</source>
        <translation>Zatiaľ nebol načítaný ani odoslaný žiadny vytáčač.</translation>
    </message>
    <message>
        <source>Bitte einen Eintrag wählen.</source>
        <translation>Vyberte, prosím, záznam.</translation>
    </message>
    <message>
        <source>Der Eintrag %1 ist nicht mehr vorhanden.</source>
        <translation>Záznam %1 už neexistuje.</translation>
    </message>
    <message>
        <source>Vergleich mit dem Wählgerät</source>
        <translation>Porovnanie s vytáčačom</translation>
    </message>
    <message>
        <source>Sicherung vor dem Senden</source>
        <translation>Záloha pred odoslaním</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operácia</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Otvoriť …</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Na&amp;posledy otvorené</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation>Uložiť &amp;ako …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Tlačiť …</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>Uložiť ako P&amp;DF …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Znova</translation>
    </message>
    <message>
        <source>&amp;Vergleichen mit Datei …</source>
        <translation>&amp;Porovnať so súborom …</translation>
    </message>
    <message>
        <source>&amp;Markierungen entfernen</source>
        <translation>&amp;Odstrániť označenia</translation>
    </message>
    <message>
        <source>&amp;Wählgerät</source>
        <translation>&amp;Vytáčač</translation>
    </message>
    <message>
        <source>&amp;Senden</source>
        <translation>&amp;Odoslať</translation>
    </message>
    <message>
        <source>&amp;Lesen</source>
        <translation>&amp;Načítať</translation>
    </message>
    <message>
        <source>Mit Wählgerät &amp;vergleichen</source>
        <translation>Porovnať s vy&amp;táčačom</translation>
    </message>
    <message>
        <source>V&amp;erlauf …</source>
        <translation>&amp;História …</translation>
    </message>
    <message>
        <source>Vor dem Senden ver&amp;gleichen</source>
        <translation>Porovnať &amp;pred odoslaním</translation>
    </message>
    <message>
        <source>Verbindung &amp;prüfen …</source>
        <translation>Skontrolovať spo&amp;jenie …</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;Tastenkürzel</source>
        <translation>&amp;Klávesové skratky</translation>
    </message>
    <message>
        <source>Ü&amp;ber rtwprog</source>
        <translation>&amp;O programe rtwprog</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>Die Sprache wechselt, wenn rtwprog das nächste Mal startet.</source>
        <translation>Jazyk sa zmení pri ďalšom spustení programu rtwprog.</translation>
    </message>
    <message>
        <source>rtwprog %1
Programmer für das Wählgerät RTW 53 zem

Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later): Sie dürfen das Programm weitergeben und ändern, unter denselben Bedingungen. Es kommt ohne jede Gewährleistung.

%2</source>
        <translation>rtwprog %1
Programátor pre vytáčač RTW 53 zem

Slobodný softvér pod licenciou GNU General Public License, verzia 3 alebo neskoršia (GPL-3.0-or-later): program môžete ďalej šíriť a upravovať za rovnakých podmienok. Poskytuje sa bez akejkoľvek záruky.

%2</translation>
    </message>
    <message>
        <source>Hilfe: die Anleitung unter Hilfe → Anleitung (F1), die Tastenkürzel unter Hilfe → Tastenkürzel, das Handbuch mit „man rtwprog“, die Kommandozeile mit „man rtwctl“ und „rtwctl --help“.</source>
        <translation>Pomoc: návod v ponuke Pomocník → Návod (F1), klávesové skratky v ponuke Pomocník → Klávesové skratky, príručka cez „man rtwprog“, príkazový riadok cez „man rtwctl“ a „rtwctl --help“.</translation>
    </message>
    <message>
        <source>Hilfe: die Anleitung unter Hilfe → Anleitung (F1), die Tastenkürzel unter Hilfe → Tastenkürzel, die Kommandozeile mit „rtwctl --help“.</source>
        <translation>Pomoc: návod v ponuke Pomocník → Návod (F1), klávesové skratky v ponuke Pomocník → Klávesové skratky, príkazový riadok cez „rtwctl --help“.</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Návod</translation>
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
F1	Anleitung zu dem Feld, Dialog oder Menübefehl, in dem Sie sind

Alt+D, Alt+B, Alt+W, Alt+H	die Menüs Datei, Bearbeiten, Wählgerät, Hilfe
Tab, Umschalt+Tab	zum nächsten, vorigen Feld
Strg+Tab	zur nächsten Seite</source>
        <translation>Alt+M	Vymazať: všetky polia na predvolené hodnoty
Alt+U	Uložiť: uložiť pod novým názvom
Alt+O	Otvoriť: otvoriť konfiguračný súbor
Alt+N	Načítať: načítať z vytáčača
Alt+D	Odoslať: odoslať do vytáčača

Ctrl+N	Nový (ako Vymazať)
Ctrl+O	Otvoriť …
Ctrl+S	Uložiť do otvoreného súboru
Ctrl+Shift+S	Uložiť ako …
Ctrl+P	Tlačiť …
Ctrl+Shift+P	Skontrolovať spojenie …
Ctrl+Q	Koniec
Ctrl+Z	Späť
Ctrl+Y, Ctrl+Shift+Z	Znova
F1	Návod k poľu, dialógu alebo príkazu ponuky, v ktorom práve ste

Alt+S, Alt+R, Alt+V, Alt+P	ponuky Súbor, Úpravy, Vytáčač, Pomocník
Tab, Shift+Tab	na ďalšie, predchádzajúce pole
Ctrl+Tab	na ďalšiu stranu</translation>
    </message>
    <message>
        <source>&amp;Fehlerbericht speichern …</source>
        <translation>Uložiť &amp;chybové hlásenie …</translation>
    </message>
</context>
<context>
    <name>PhoneEdit</name>
    <message>
        <source>Zuerst %1 ausfüllen.</source>
        <translation>Najprv vyplňte %1.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <source>Die Übertragung mit dem Wählgerät wird beendet.</source>
        <translation>Prenos s vytáčačom sa ukončuje.</translation>
    </message>
</context>
<context>
    <name>SheetDocument</name>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>Súbor %1 nemožno zapísať.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Verbindung prüfen</source>
        <translation>Skontrolovať spojenie</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Stavový riadok</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>● geändert</source>
        <translation>● zmenené</translation>
    </message>
    <message>
        <source>Die Konfiguration weicht von der zuletzt geöffneten, gespeicherten, gelesenen oder gesendeten ab.</source>
        <translation>Konfigurácia sa líši od naposledy otvorenej, uloženej, načítanej alebo odoslanej.</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>automatisch</source>
        <translation>automaticky</translation>
    </message>
    <message>
        <source>emuliertes Gerät</source>
        <translation>emulovaný vytáčač</translation>
    </message>
    <message>
        <source>Dialer RTW files (*.pff) (*.pff)</source>
        <translation>Súbory vytáčača RTW (*.pff) (*.pff)</translation>
    </message>
    <message>
        <source>All files (*.*) (*)</source>
        <translation>Všetky súbory (*.*) (*)</translation>
    </message>
    <message>
        <source>Programmer für RTW 53  zem - USB</source>
        <translation>Programátor pre RTW 53  zem - USB</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde seit dem Öffnen von einem anderen Programm geändert. Soll sie trotzdem überschrieben werden? Die Änderungen des anderen Programms gehen dann verloren.</source>
        <translation>Súbor %1 od otvorenia zmenil iný program. Prepísať ho aj tak? Zmeny iného programu sa potom stratia.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Vy&amp;mazať</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Speichert die derzeitige Konfiguration auf der Festplatte (Alt+S)</source>
        <translation>Uloží aktuálnu konfiguráciu na disk (Alt+U)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>Ladet ein Konfigurationsfile von der Festplatte in das Programm (Alt+O)</source>
        <translation>Načíta konfiguračný súbor z disku do programu (Alt+O)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Načítať</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>O&amp;doslať</translation>
    </message>
    <message>
        <source>Sendet das Konfigurationsfile zum Wählgerät (Alt+E)</source>
        <translation>Odošle konfiguračný súbor do vytáčača (Alt+D)</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>Súbor %1 nemožno prečítať.</translation>
    </message>
    <message>
        <source>Vergleichen mit Datei</source>
        <translation>Porovnať so súborom</translation>
    </message>
    <message>
        <source>Konfiguration (*.pff);;Alle Dateien (*)</source>
        <translation>Konfigurácia (*.pff);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Wählgerät</source>
        <translation>Vytáčač</translation>
    </message>
    <message>
        <source>Keine Unterschiede. Trotzdem senden?</source>
        <translation>Žiadne rozdiely. Napriek tomu odoslať?</translation>
    </message>
    <message numerus="yes">
        <source>%n Felder unterscheiden sich vom Wählgerät. Senden?</source>
        <translation>
            <numerusform>%n pole sa líši od vytáčača. Odoslať?</numerusform>
            <numerusform>%n polia sa líšia od vytáčača. Odoslať?</numerusform>
            <numerusform>%n polí sa líši od vytáčača. Odoslať?</numerusform>
        </translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet. Die Übersicht kann mit „Als PDF speichern…“ gesichert werden.</source>
        <translation>Nie je nastavená žiadna tlačiareň. Prehľad možno uložiť cez „Uložiť ako PDF…“.</translation>
    </message>
    <message>
        <source>Konfiguration des Wählgeräts</source>
        <translation>Konfigurácia vytáčača</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Uložiť ako PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Verbindung: %1</source>
        <translation>Spojenie: %1</translation>
    </message>
    <message>
        <source>Senden gelungen um %1</source>
        <translation>Odoslanie úspešné o %1</translation>
    </message>
    <message>
        <source>Lesen gelungen um %1</source>
        <translation>Načítanie úspešné o %1</translation>
    </message>
    <message>
        <source>Senden abgebrochen um %1</source>
        <translation>Odoslanie prerušené o %1</translation>
    </message>
    <message>
        <source>Lesen abgebrochen um %1</source>
        <translation>Načítanie prerušené o %1</translation>
    </message>
    <message>
        <source>Senden nicht begonnen um %1</source>
        <translation>Odoslanie nezačaté o %1</translation>
    </message>
    <message>
        <source>Lesen nicht begonnen um %1</source>
        <translation>Načítanie nezačaté o %1</translation>
    </message>
    <message>
        <source>Senden fehlgeschlagen um %1</source>
        <translation>Odoslanie zlyhalo o %1</translation>
    </message>
    <message>
        <source>Lesen fehlgeschlagen um %1</source>
        <translation>Načítanie zlyhalo o %1</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Klávesové skratky</translation>
    </message>
    <message>
        <source>Über rtwprog</source>
        <translation>O programe rtwprog</translation>
    </message>
    <message>
        <source>Die Übertragung ist gelungen, aber sie konnte nicht im Verlauf des Geräts gesichert werden:
%1</source>
        <translation>Prenos bol úspešný, ale nepodarilo sa ho uložiť do histórie vytáčača:
%1</translation>
    </message>
    <message>
        <source>1 Nummer wurde nicht übernommen:</source>
        <translation>1 číslo nebolo prevzaté:</translation>
    </message>
    <message numerus="yes">
        <source>%n Nummern wurden nicht übernommen:</source>
        <translation>
            <numerusform>%n číslo nebolo prevzaté:</numerusform>
            <numerusform>%n čísla neboli prevzaté:</numerusform>
            <numerusform>%n čísel nebolo prevzatých:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… und %n weitere</source>
        <translation>
            <numerusform>… a ešte %n ďalšie</numerusform>
            <numerusform>… a ešte %n ďalšie</numerusform>
            <numerusform>… a ešte %n ďalších</numerusform>
        </translation>
    </message>
    <message>
        <source>Wiederherstellungsdatei nicht schreibbar: %1</source>
        <translation>Súbor na obnovenie nemožno zapísať: %1</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei %1 ist nicht mehr da: ein anderes Fenster hat sie schon übernommen oder beiseitegelegt. Es wurde nichts geändert.</source>
        <translation>Súbor na obnovenie %1 už neexistuje: iné okno ho už prevzalo alebo odložilo. Nič sa nezmenilo.</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei %1 kann nicht ganz gelesen werden. Es wurde nichts geändert.</source>
        <translation>Súbor na obnovenie %1 sa nedá prečítať celý. Nič sa nezmenilo.</translation>
    </message>
    <message>
        <source>die Konfigurationsdatei</source>
        <translation>konfiguračný súbor</translation>
    </message>
    <message>
        <source>Die PDF-Datei</source>
        <translation>Súbor PDF</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Keine Unterschiede: Die Konfiguration im Fenster (%1) und die Datei %2 sind gleich.</source>
        <translation>Žiadne rozdiely: konfigurácia v okne (%1) a súbor %2 sú rovnaké.</translation>
    </message>
    <message>
        <source>Keine Unterschiede: Die Konfiguration im Fenster (%1) und die im Wählgerät sind gleich.</source>
        <translation>Žiadne rozdiely: konfigurácia v okne (%1) a konfigurácia vo vytáčači sú rovnaké.</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Wirkung</source>
        <translation>Funkcia</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>Die Anleitung ist nicht installiert. Gesucht in:
%1</source>
        <translation>Návod nie je nainštalovaný. Hľadané v:
%1</translation>
    </message>
    <message>
        <source>dem Fenster</source>
        <translation>okna</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Uložiť chybové hlásenie</translation>
    </message>
    <message>
        <source>Der Fehlerbericht nennt Version, System, die Verbindung zum Wählgerät, die letzten Übertragungen und Meldungen, ohne Telefonnummern und Codes.

Soll die Konfiguration beiliegen? Sie enthält die Telefonnummern und DTMF-Codes der Anlage.</source>
        <translation>Chybové hlásenie uvádza verziu, systém, spojenie s vytáčačom, posledné prenosy a hlásenia, bez telefónnych čísel a kódov.

Priložiť konfiguráciu? Obsahuje telefónne čísla a kódy DTMF zariadenia.</translation>
    </message>
    <message>
        <source>Ohne Konfiguration</source>
        <translation>Bez konfigurácie</translation>
    </message>
    <message>
        <source>Mit Telefonnummern und Codes</source>
        <translation>S telefónnymi číslami a kódmi</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Der Fehlerbericht</source>
        <translation>Chybové hlásenie</translation>
    </message>
    <message>
        <source>Der Fehlerbericht konnte nicht in %1 geschrieben werden.</source>
        <translation>Chybové hlásenie sa nepodarilo zapísať do %1.</translation>
    </message>
    <message>
        <source>Keine Unterschiede: Die Konfiguration im Fenster (%1) und der Eintrag %2 des Verlaufs sind gleich.</source>
        <translation>Žiadne rozdiely: konfigurácia v okne (%1) a záznam histórie %2 sú rovnaké.</translation>
    </message>
</context>
<context>
    <name>TfRead</name>
    <message>
        <source>Laden Daten von der Wählgerät</source>
        <translation>Načítanie údajov z vytáčača</translation>
    </message>
    <message>
        <source>Laden daten.Bitte warten...</source>
        <translation>Načítavam údaje. Čakajte...</translation>
    </message>
</context>
<context>
    <name>TfSend</name>
    <message>
        <source>Sende Daten an das Wählgerät</source>
        <translation>Odosielanie údajov do vytáčača</translation>
    </message>
    <message>
        <source>Sende daten.Bitte warten....</source>
        <translation>Odosielam údaje. Čakajte...</translation>
    </message>
</context>
</TS>
