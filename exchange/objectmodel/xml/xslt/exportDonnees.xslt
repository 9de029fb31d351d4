<?xml version="1.0" encoding="UTF-8"?>
<!-- The data page of any other exchange file: the import file's data page
     where, with an associated import file, a code is followed by the label
     that the import file's nomenclatures give it. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="importDonnees.xslt"/>
  <xsl:param name="nomDocumentImportAssocie" select="''"/>
  <xsl:key name="libelles" match="NOMENCLATURES//*[@CODE or CODE]" use="@CODE | CODE"/>
  <xsl:variable name="import" select="document($nomDocumentImportAssocie)[$nomDocumentImportAssocie != '']"/>
  <xsl:template name="cellule">
    <xsl:param name="nom"/>
    <xsl:param name="valeur"/>
    <xsl:value-of select="$valeur"/>
    <xsl:if test="$import and $valeur != '' and starts-with($nom, 'CODE')">
      <xsl:for-each select="$import">
        <xsl:variable name="article" select="key('libelles', $valeur)[1]"/>
        <xsl:variable name="libelle" select="($article/LIBELLE_LONG | $article/@LIBELLE_LONG | $article/LIBELLE_COURT | $article/@LIBELLE_COURT | $article/LIBELLE | $article/@LIBELLE)[1]"/>
        <xsl:if test="$libelle"> (<xsl:value-of select="$libelle"/>)</xsl:if>
      </xsl:for-each>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
