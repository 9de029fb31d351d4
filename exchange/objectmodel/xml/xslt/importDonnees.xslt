<?xml version="1.0" encoding="UTF-8"?>
<!-- The data page of an exchange file: each kind of record (elements
     carrying attributes or fields without children) as a table, one column
     per field met in its records (attribute or field element alike), one row
     per record in the file's order. The kinds and the columns are the
     distinct names of a list made of them: that costs the size of the file,
     where comparing each field with the first of its name would cost its
     square. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:exsl="http://exslt.org/common" xmlns:set="http://exslt.org/sets"
                exclude-result-prefixes="exsl set">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="nomDocumentImportAssocie" select="''"/>
  <xsl:key name="enregistrements" match="*[@* or *[not(*)]]" use="name()"/>
  <xsl:variable name="racine" select="/"/>
  <xsl:template match="/">
    <xsl:variable name="listeTables">
      <xsl:for-each select="//*[@* or *[not(*)]]"><n><xsl:value-of select="name()"/></n></xsl:for-each>
    </xsl:variable>
    <html>
      <head><title><xsl:value-of select="name(/*)"/></title></head>
      <body>
        <xsl:for-each select="set:distinct(exsl:node-set($listeTables)/n)">
          <xsl:variable name="table" select="string(.)"/>
          <xsl:for-each select="$racine">
            <xsl:call-template name="table">
              <xsl:with-param name="table" select="$table"/>
              <xsl:with-param name="lignes" select="key('enregistrements', $table)"/>
            </xsl:call-template>
          </xsl:for-each>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>
  <xsl:template name="table">
    <xsl:param name="table"/>
    <xsl:param name="lignes"/>
    <xsl:variable name="listeChamps">
      <xsl:for-each select="$lignes/@*"><n><xsl:value-of select="name()"/></n></xsl:for-each>
      <xsl:for-each select="$lignes/*[not(*)]"><n><xsl:value-of select="name()"/></n></xsl:for-each>
    </xsl:variable>
    <xsl:variable name="colonnes" select="set:distinct(exsl:node-set($listeChamps)/n)"/>
    <h2 id="{$table}"><xsl:value-of select="$table"/></h2>
    <table border="1">
      <tr><xsl:for-each select="$colonnes"><th><xsl:value-of select="."/></th></xsl:for-each></tr>
      <xsl:for-each select="$lignes">
        <xsl:variable name="ligne" select="."/>
        <tr>
          <xsl:for-each select="$colonnes">
            <xsl:variable name="nom" select="string(.)"/>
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
  </xsl:template>
  <xsl:template name="cellule">
    <xsl:param name="nom"/>
    <xsl:param name="valeur"/>
    <xsl:value-of select="$valeur"/>
  </xsl:template>
</xsl:stylesheet>
