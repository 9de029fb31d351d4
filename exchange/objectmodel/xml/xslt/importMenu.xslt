<?xml version="1.0" encoding="UTF-8"?>
<!-- The menu page of an exchange file: its tables (the kinds of records it
     holds: elements carrying attributes or fields without children) with
     their record counts, each linked to its table on the data page. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="nomDocumentImportAssocie" select="''"/>
  <xsl:param name="titre" select="&quot;Fichier d'importation&quot;"/>
  <xsl:key name="enregistrements" match="*[@* or *[not(*)]]" use="name()"/>
  <xsl:template match="/">
    <html>
      <head><title><xsl:value-of select="concat($titre, ' ', name(/*))"/></title></head>
      <body>
        <h1><xsl:value-of select="concat($titre, ' ', name(/*))"/></h1>
        <table border="1">
          <tr><th>Table</th><th>Nombre d'enregistrements</th></tr>
          <xsl:for-each select="//*[@* or *[not(*)]][generate-id() = generate-id(key('enregistrements', name())[1])]">
            <tr>
              <td><a href="donnees.html#{name()}"><xsl:value-of select="name()"/></a></td>
              <td><xsl:value-of select="count(key('enregistrements', name()))"/></td>
            </tr>
          </xsl:for-each>
        </table>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
