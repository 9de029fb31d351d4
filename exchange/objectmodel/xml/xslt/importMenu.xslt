<?xml version="1.0" encoding="UTF-8"?>
<!-- The menu page of an exchange file: its tables (the kinds of records it
     holds: elements carrying attributes or fields without children) with
     their record counts, each linked to its table on the data page. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:exsl="http://exslt.org/common" xmlns:set="http://exslt.org/sets"
                exclude-result-prefixes="exsl set">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="nomDocumentImportAssocie" select="''"/>
  <xsl:param name="titre" select="&quot;Fichier d'importation&quot;"/>
  <xsl:key name="enregistrements" match="*[@* or *[not(*)]]" use="name()"/>
  <xsl:variable name="racine" select="/"/>
  <xsl:template match="/">
    <xsl:variable name="listeTables">
      <xsl:for-each select="//*[@* or *[not(*)]]"><n><xsl:value-of select="name()"/></n></xsl:for-each>
    </xsl:variable>
    <html>
      <head><title><xsl:value-of select="concat($titre, ' ', name(/*))"/></title></head>
      <body>
        <h1><xsl:value-of select="concat($titre, ' ', name(/*))"/></h1>
        <table border="1">
          <tr><th>Table</th><th>Nombre d'enregistrements</th></tr>
          <xsl:for-each select="set:distinct(exsl:node-set($listeTables)/n)">
            <xsl:variable name="table" select="string(.)"/>
            <tr>
              <td><a href="donnees.html#{$table}"><xsl:value-of select="$table"/></a></td>
              <td><xsl:for-each select="$racine"><xsl:value-of select="count(key('enregistrements', $table))"/></xsl:for-each></td>
            </tr>
          </xsl:for-each>
        </table>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
