<?xml version="1.0" encoding="UTF-8"?>
<!-- Express Notice of Assessment as a readable page. The notice arrives as
     the CRA delivers it (any namespace prefix); the page shows the
     assessment summary in English, the identification lines, and every
     other group of the notice as a titled table of its lines. Everything
     is inline: the page reads no other file. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
              doctype-public="-//W3C//DTD HTML 4.01//EN"/>

  <xsl:template match="/">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <title>Notice of Assessment</title>
        <style type="text/css">
          body { font-family: sans-serif; margin: 2em; color: #222; }
          h1 { font-size: 1.5em; border-bottom: 2px solid #a00; padding-bottom: .3em; }
          h2 { font-size: 1.15em; margin-top: 1.5em; color: #a00; }
          table { border-collapse: collapse; min-width: 60%; }
          td { padding: .25em .8em; border-bottom: 1px solid #ddd; vertical-align: top; }
          td.amount { text-align: right; font-family: monospace; }
          p.summary { background: #f4f4f4; padding: .8em; border-left: 4px solid #a00; }
        </style>
      </head>
      <body>
        <h1>Notice of Assessment</h1>
        <table>
          <xsl:for-each select="//*[local-name()='MaskedAccountNumber'][1]">
            <tr><td>Social insurance number</td><td><xsl:value-of select="."/></td></tr>
          </xsl:for-each>
          <xsl:for-each select="//*[local-name()='TaxYear'][1]">
            <tr><td>Tax year</td><td><xsl:value-of select="."/></td></tr>
          </xsl:for-each>
        </table>
        <xsl:for-each select="//*[local-name()='AssessmentSummaryText'][@xml:lang='en' or @xml:lang='EN']">
          <p class="summary"><xsl:value-of select="."/></p>
        </xsl:for-each>
        <xsl:apply-templates select="//*[local-name()='T1Notice']"/>
      </body>
    </html>
  </xsl:template>

  <!-- A group: its title, its own lines as a table, then its sub-groups. -->
  <xsl:template match="*">
    <h2><xsl:call-template name="words"><xsl:with-param name="name" select="local-name()"/></xsl:call-template></h2>
    <xsl:if test="*[not(*)]">
      <table>
        <xsl:for-each select="*[not(*)]">
          <tr>
            <td><xsl:call-template name="words"><xsl:with-param name="name" select="local-name()"/></xsl:call-template></td>
            <td>
              <xsl:if test="contains(local-name(), 'Amount')"><xsl:attribute name="class">amount</xsl:attribute></xsl:if>
              <xsl:value-of select="."/>
            </td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>
    <xsl:apply-templates select="*[*]"/>
  </xsl:template>

  <!-- "NetFederalTaxAmount" shown as "Net Federal Tax Amount". -->
  <xsl:template name="words">
    <xsl:param name="name"/>
    <xsl:param name="previous" select="''"/>
    <xsl:if test="string-length($name) &gt; 0">
      <xsl:variable name="c" select="substring($name, 1, 1)"/>
      <xsl:if test="$previous != '' and contains('ABCDEFGHIJKLMNOPQRSTUVWXYZ', $c)
                    and not(contains('ABCDEFGHIJKLMNOPQRSTUVWXYZ', $previous))"><xsl:text> </xsl:text></xsl:if>
      <xsl:value-of select="$c"/>
      <xsl:call-template name="words">
        <xsl:with-param name="name" select="substring($name, 2)"/>
        <xsl:with-param name="previous" select="$c"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
