<?xml version="1.0" encoding="UTF-8"?>
<!-- The menu page of any other exchange file: the import file's menu, under
     its own title. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="importMenu.xslt"/>
  <xsl:param name="titre" select="'Fichier'"/>
</xsl:stylesheet>
