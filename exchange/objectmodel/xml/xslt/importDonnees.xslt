<?xml version="1.0" encoding="UTF-8"?>
<!-- The data page of an exchange file: each kind of record as a table, one
     column per field met in its records (attribute or field element alike),
     one row per record in the file's order. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="nomDocumentImportAssocie" select="''"/>
  <xsl:key name="enregistrements" match="*[@* or *[not(*)]]" use="name()"/>
  <xsl:key name="champs" match="@*|*[not(*)]" use="concat(name(..), '|', name())"/>
  <xsl:template match="/">
    <html>
      <head><title><xsl:value-of select="name(/*)"/></title></head>
      <body>
        <xsl:for-each select="//*[@* or *[not(*)]][generate-id() = generate-id(key('enregistrements', name())[1])]">
          <xsl:variable name="table" select="name()"/>
          <xsl:variable name="lignes" select="key('enregistrements', $table)"/>
          <xsl:variable name="colonnes" select="($lignes/@* | $lignes/*[not(*)])[generate-id() = generate-id(key('champs', concat($table, '|', name()))[1])]"/>
          <h2 id="{$table}"><xsl:value-of select="$table"/></h2>
          <table border="1">
            <tr><xsl:for-each select="$colonnes"><th><xsl:value-of select="name()"/></th></xsl:for-each></tr>
            <xsl:for-each select="$lignes">
              <xsl:variable name="ligne" select="."/>
              <tr>
                <xsl:for-each select="$colonnes">
                  <xsl:variable name="nom" select="name()"/>
                  <td>
                    <xsl:call-template name="cellule">
                      <xsl:with-param name="nom" select="$nom"/>
                      <xsl:with-param name="valeur" select="string(($ligne/@*[name() = $nom] | $ligne/*[not(*)][name() = $nom])[1])"/>
                    </xsl:call-template>
                  </td>
                </xsl:for-each>
              </tr>
            </xsl:for-each>
          </table>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>
  <xsl:template name="cellule">
    <xsl:param name="nom"/>
    <xsl:param name="valeur"/>
    <xsl:value-of select="$valeur"/>
  </xsl:template>
</xsl:stylesheet>
