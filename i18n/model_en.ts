<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Parameter</name>
    <message>
        <source>Pianeta</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>Sonda</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>massa</source>
        <translation>mass</translation>
    </message>
    <message>
        <source>X iniziale</source>
        <translation>start X</translation>
    </message>
    <message>
        <source>velocità</source>
        <translation>velocity</translation>
    </message>
    <message>
        <source>sfera infl.</source>
        <translation>sphere infl.</translation>
    </message>
    <message>
        <source>Y iniziale</source>
        <translation>start Y</translation>
    </message>
    <message>
        <source>vel. X</source>
        <translation>vel. X</translation>
    </message>
    <message>
        <source>vel. Y</source>
        <translation>vel. Y</translation>
    </message>
</context>
</TS>
