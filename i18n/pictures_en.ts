<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Parameter</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A parameter named in full: its group, then its box&apos;s label (&quot;Sonda: X iniziale&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
