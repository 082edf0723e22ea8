<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Cases of the catalogue table's generator (cmake/CatalogueTable.cmake): what Qt Linguist
     and lupdate write, and what must come out as the same bytes in the table. -->
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Zeichen</name>
    <message>
        <source>A &amp; B &lt;b&gt; &quot;Q&quot; &apos;a&apos;</source>
        <translation>a &amp; b &lt;i&gt; &quot;q&quot; &apos;x&apos;</translation>
    </message>
    <message>
        <source>&amp;lt; bleibt</source>
        <translation>&amp;lt; stays</translation>
    </message>
    <message>
        <source>Schräg\strich; Semikolon [Klammer</source>
        <translation>Back\slash; semicolon [bracket</translation>
    </message>
    <message>
        <source>Zwei
Zeilen</source>
        <translation>Two
lines</translation>
    </message>
    <message>
        <source>Tab&#x9;und&#9;ESC&#x1b;7</source>
        <translation>tab&#x9;and&#9;esc&#x1B;7</translation>
    </message>
    <message>
        <source>Gerät „neu“</source>
        <translation>Zariadenie &#x10D;&#x13E; €&#x1F600;</translation>
    </message>
    <message>
        <source>Offen</source>
        <translation type="unfinished">Open</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation></translation>
    </message>
    <message>
        <source>Leer und kurz</source>
        <translation/>
    </message>
    <message>
        <source>Alt</source>
        <translation type="vanished">Old</translation>
    </message>
</context>
<context>
    <name>A</name>
    <message>
        <source>Werte %1 und %2</source>
        <translation>values %2 before %1</translation>
    </message>
    <message>
        <source>b</source>
        <translation>short</translation>
    </message>
    <message>
        <source>ba</source>
        <translation>longer</translation>
    </message>
</context>
<context>
    <name>AB</name>
    <message>
        <source>b</source>
        <translation>other context</translation>
    </message>
</context>
</TS>
