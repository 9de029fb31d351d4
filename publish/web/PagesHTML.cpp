/*
 * Writes the static web site of the published timetables: page models with <#NAME> tags are filled
 * in by Remplir, and runs of the print engine have their finished pages saved as pictures. The
 * three publishing functions at the end follow the same path: make the folder ready, draw while
 * TEcritureImages diverts the pages, then write the index pages, load the kind's pictures and
 * write the folder's pages. The tags take no argument: their values come from shared state
 * (GenreCourant, ImageCourante, ImageSession), which must be set before a model is filled in.
 * Order matters, since the banners link to the pages found on disk and the lists are made from the
 * pictures loaded.
 */
#include "publish/web/PagesHTML.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <system_error>

#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "publish/web/ParametresHTML.h"
#include "store/Xi.h"

namespace zem::PagesHTML {

namespace {

namespace fs = std::filesystem;
using namespace WinHTML;

// Default texts by key, registered by Initialiser. The link back to the index is among them, so
// its address passes through translation too; it is relative to a kind's folder, one level below
// the publication's root.
const Traduction::TTexte Textes[] = {
    {"WinWebEmploiDuTempsDes", "Emploi du temps des"},
    {"WinWebEmploiDuTemps", "Emploi du temps"},
    {"WinWebConseils", "Conseils de classe"},
    {"WinWebMiseAJour", "Mise à jour"},
    {"WinWebChoisir", "Choisir"},
    {"WinWebSelectionner", "Sélectionner"},
    {"WinWebPeriodesDe", "Périodes de"},
    {"WinWebChoisirLaSemaine", "Choisir la semaine"},
    {"WinWebSelectionnerLaSemaine", "Sélectionner la semaine"},
    {"WinHtmlLienPageIndex", "../index.html"},
    {"WinHtmlTexteLienPageIndex", "Retour à l'accueil de la publication"},
};

std::string Html(const char* cle) { return Traduction::TraduireEnHtml(cle, 20127); }

constexpr const char* Police = "Arial,Verdana,Geneva,Helvetica,sans-serif";

// TITRE must be a string literal, as it is joined to its neighbours at compile time; it may hold a
// tag, which Remplir resolves later. The HEAD is left open so that a model can add its script
// before closing it.
#define ZEM_ENTETE(TITRE)                                                     \
  "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"      \
  "<HTML>\n<HEAD>\n"                                                          \
  "<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n" \
  "<TITLE>" TITRE "</TITLE>\n"

// The second frame has no address: it stays empty until a link of the general banner, whose target
// is "publication", loads an index into it.
const char* const ModeleIndex = ZEM_ENTETE("Emploi du temps") R"(</HEAD>
<FRAMESET rows="35,*" framespacing="0" frameborder="0" border="0">
  <FRAME name="bandeaugeneral" src="<#BANDEAUGENERAL>" scrolling="no" frameborder="0">
  <FRAME name="publication" marginwidth="0" marginheight="0" scrolling="no" frameborder="0">
</FRAMESET>
</HTML>
)";

const char* const ModeleBandeauGeneral = ZEM_ENTETE("Conseils de classe") R"(</HEAD>
<BODY bgcolor="#006699" leftmargin="0" topmargin="0" marginwidth="0" marginheight="0">
<TABLE width="100%" border="0" cellspacing="0" cellpadding="0">
  <TR>
    <TD><FONT face="Arial,Verdana,Geneva,Helvetica,sans-serif" color="#ffffff" size="1">&nbsp;&nbsp;<#MAJ> : <#DATE></FONT></TD><#PUBLICATION>
  </TR>
</TABLE>
</BODY>
</HTML>
)";

// dateselectionnee lives in this outer page because the "ressource" frame is reloaded at each
// change of kind. Kept any lower, the chosen week would be lost; here it starts as the Monday of
// the current week.
const char* const ModeleIndexZEM = ZEM_ENTETE("Emploi du temps") R"(<SCRIPT language="JavaScript" type="text/javascript" src="<#FUNCTIONS>"></SCRIPT>
<SCRIPT language="JavaScript" type="text/javascript">
  var aujourdhui = new Date();
  var dateselectionnee = PremierJourSemaine(aujourdhui).getTime();
</SCRIPT>
</HEAD>
<FRAMESET rows="35,*" framespacing="0" frameborder="0" border="0">
  <FRAME name="bandeau" src="<#BANDEAU>" scrolling="no" frameborder="0">
  <FRAME name="ressource" marginwidth="0" marginheight="0" scrolling="no" frameborder="0">
</FRAMESET>
</HTML>
)";

const char* const ModeleBandeau = ZEM_ENTETE("Emploi du temps") R"(</HEAD>
<BODY bgcolor="#006699" leftmargin="0" topmargin="0" marginwidth="0" marginheight="0">
<TABLE width="100%" border="0" cellspacing="0" cellpadding="0">
  <TR>
    <TD><FONT face="Arial,Verdana,Geneva,Helvetica,sans-serif" color="#ffffff" size="4"><B><#ZEM></B></FONT></TD><#RESSOURCE>
  </TR>
</TABLE>
</BODY>
</HTML>
)";

// The councils need no choice of kind, so this index holds the search, period and grid frames
// itself. They bear the same names as in ModeleRessources, which lets the list and periods pages
// work under either parent.
const char* const ModeleIndexConseil = ZEM_ENTETE("Conseils de classe") R"(</HEAD>
<FRAMESET rows="35,25,*" framespacing="0" frameborder="0" border="0">
  <FRAME name="bandeauconseil" src="<#BANDEAUCONSEIL>" scrolling="no" frameborder="0">
  <FRAMESET cols="<#TAILLE_COLONNESCONSEILS>" framespacing="0" frameborder="0" border="0">
    <FRAME name="recherche" src="<#FIC_LISTECONSEIL>" marginwidth="0" marginheight="0" scrolling="no" frameborder="0">
    <FRAME name="periode" src="<#FIC_PAGEBLANCHE>" marginwidth="0" marginheight="0" scrolling="no" frameborder="0">
  </FRAMESET>
  <FRAME name="grille" src="<#FIC_PAGEBLANCHE>" marginwidth="0" marginheight="0" scrolling="auto" frameborder="0">
</FRAMESET>
</HTML>
)";

const char* const ModeleBandeauConseil = ZEM_ENTETE("Conseils de classe") R"(</HEAD>
<BODY bgcolor="#006699" leftmargin="0" topmargin="0" marginwidth="0" marginheight="0">
<TABLE width="100%" border="0" cellspacing="0" cellpadding="0">
  <TR>
    <TD><FONT face="Arial,Verdana,Geneva,Helvetica,sans-serif" color="#ffffff" size="4"><B><#CONSEIL></B></FONT></TD>
  </TR>
</TABLE>
</BODY>
</HTML>
)";

// This page lies in the root while its list lies in the kind's folder, hence the folder in
// FIC_LISTE. The blank pages loaded at first are the root's.
const char* const ModeleRessources = ZEM_ENTETE("<#TITRE>") R"(</HEAD>
<FRAMESET rows="25,*" framespacing="0" frameborder="0" border="0">
  <FRAMESET cols="<#TAILLE_COLONNES>" framespacing="0" frameborder="0" border="0">
    <FRAME name="recherche" src="<#FIC_LISTE>" marginwidth="0" marginheight="0" scrolling="no" frameborder="0">
    <FRAME name="periode" src="<#FIC_PAGEBLANCHE>" marginwidth="0" marginheight="0" scrolling="no" frameborder="0">
  </FRAMESET>
  <FRAME name="grille" src="<#FIC_PAGEBLANCHE>" marginwidth="0" marginheight="0" scrolling="auto" frameborder="0">
</FRAMESET>
</HTML>
)";

// Choosing a resource first reloads an empty grid, so that the former resource's pictures don't
// stay on show, then loads the periods page. The first option leads to the blank page and so
// empties the period frame.
const char* const ModeleListes = ZEM_ENTETE("Recherche par <#GENRE>") R"(</HEAD>
<BODY bgcolor="#99CCCC" leftmargin="0" topmargin="0" marginwidth="0" marginheight="0">
<TABLE width="98%" border="0" cellspacing="0" cellpadding="1">
  <TR>
    <TD nowrap>&nbsp;&nbsp;<FONT face="Arial,Verdana,Geneva,Helvetica,sans-serif" color="#006666" size="4"><B><#CHOISIR> : </B></FONT></TD>
    <TD>
      <FORM name="selector">
        <SELECT name="liste" size="1" style="font-family: Verdana, Geneva, Arial, Helvetica, sans-serif; font-size: 12px"
          onchange="parent.frames['grille'].location.href = '<#FIC_GRILLE2>'; parent.frames['periode'].location.href = this.options[this.selectedIndex].value;">
          <OPTION value="<#FIC_PAGEBLANCHE>"><#SELECTIONNER></OPTION><#LISTE>
        </SELECT>
      </FORM>
    </TD>
  </TR>
</TABLE>
</BODY>
</HTML>
)";

// The array is written as a literal: "new Array (0)" would be an empty
// array of length 0, not the one entry a session's page needs.
const char* const ModelePeriodes = ZEM_ENTETE("<#PERIODES_DE> <#NOM>") R"(<SCRIPT language="JavaScript" type="text/javascript" src="../<#FUNCTIONS>"></SCRIPT>
<SCRIPT language="JavaScript" type="text/javascript">
  var madatelocale = PremierJourSemaine(new Date()).getTime();
  var lpremierjour = madatelocale;
  var Montableau = [<#TABLEAUJOURS>];
</SCRIPT>
</HEAD>
<BODY bgcolor="#99CCCC" leftmargin="0" topmargin="0" marginwidth="0" marginheight="0" <#ONLOAD>>
<TABLE width="98%" border="0" cellspacing="0" cellpadding="1">
  <TR>
    <TD nowrap>&nbsp;&nbsp;<FONT face="Arial,Verdana,Geneva,Helvetica,sans-serif" color="#006666" size="4"><B><#CHOISIR_PERIODE> : </B></FONT></TD>
    <TD>
      <FORM name="selector">
        <SELECT name="listeUrl" size="1" style="color: #006699; font-size: 11px"
          onchange="AfficherComplet(this.options[this.selectedIndex].value, Montableau, this.selectedIndex);"><#PERIODES>
        </SELECT>
      </FORM>
    </TD>
  </TR>
</TABLE>
</BODY>
</HTML>
)";

// The week chosen is kept, as a time value, in the timetables' index (two
// levels above a periods page), so that it follows the visitor from one
// resource to the next; the councils' index has none.
const char* const ModeleFunctions = R"(// Script of the published timetables.

function PremierJourSemaine(date) {
  var jour = new Date(date.getFullYear(), date.getMonth(), date.getDate());
  while (jour.getDay() != 1) {
    jour = new Date(jour.getTime() - 24 * 60 * 60 * 1000);
  }
  return jour;
}

function ValeurDate(date) {
  return (typeof date == "number") ? date : date.getTime();
}

function IndexPublication() {
  try {
    if (parent.parent && typeof parent.parent.dateselectionnee != "undefined") {
      return parent.parent;
    }
  } catch (e) {
  }
  return null;
}

function RechercheIndiceDate(tableau, date) {
  var valeur = ValeurDate(date);
  for (var i = 0; i < tableau.length; i++) {
    if (tableau[i] == valeur) {
      return i;
    }
  }
  return 0;
}

function SelectionPardefaut(tableau) {
  var index = IndexPublication();
  var reference = index ? index.dateselectionnee : madatelocale;
  var indice = RechercheIndiceDate(tableau, reference);
  if (indice > 0) {
    var liste = document.forms["selector"].elements["listeUrl"];
    liste.selectedIndex = indice;
    AfficherComplet(liste.options[indice].value, tableau, indice);
  }
}

function AfficherComplet(images, tableau, indice) {
  var virgule = images.indexOf(",");
  var image1 = (virgule < 0) ? images : images.substring(0, virgule);
  var image2 = (virgule < 0) ? "" : images.substring(virgule + 1);
  var grille = parent.frames["grille"];
  var index = IndexPublication();
  if (image1 == "_grille2.html") {
    grille.location.href = "_grille2.html";
    try {
      if (grille.document.images.length >= 2) {
        grille.document.images[0].style.display = "None";
        grille.document.images[1].style.display = "None";
      }
    } catch (e) {
    }
    if (index) {
      index.dateselectionnee = PremierJourSemaine(new Date()).getTime();
    }
  } else {
    var dessins = null;
    try {
      dessins = grille.document.images;
    } catch (e) {
      // Pages opened from the disk: the browser keeps each page apart, and
      // the grid page is then given its pictures by its address.
      grille.location.href = "_grille2.html#" + encodeURIComponent(image1) + "," + encodeURIComponent(image2);
      return;
    }
    if (dessins.length < 2) {
      return;
    }
    dessins[0].src = image1;
    dessins[0].style.display = "block";
    if (image2 == "") {
      dessins[1].style.display = "None";
    } else {
      dessins[1].src = image2;
      dessins[1].style.display = "block";
    }
    if (index && tableau) {
      index.dateselectionnee = tableau[indice];
    }
  }
  grille.focus();
}
)";

#undef ZEM_ENTETE

// Changes ASCII letters alone, without regard to the locale: the bytes of an accented letter stay
// as they are.
std::string Majuscules(std::string t) {
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return t;
}

// Same limits as Majuscules. Besides the link texts, it makes the keys by which GenererPagesGenre
// finds file names that differ by case.
std::string Minuscules(std::string t) {
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return t;
}

// With the error code, a path that can't be examined counts as absent instead of throwing.
bool Existe(const std::string& f) {
  std::error_code e;
  return fs::exists(FIO::VersChemin(f), e);
}

// A missing file is no error and a refused removal is ignored, so callers may ask for the removal
// of pages that were perhaps never written.
void Supprimer(const std::string& f) {
  std::error_code e;
  fs::remove(FIO::VersChemin(f), e);
}

// A page created anew with that content.
void Ecrire(const std::string& fichier, const std::string& contenu) {
  // Binary mode keeps the line ends as the models have them on Windows too.
  std::ofstream f(FIO::VersChemin(fichier), std::ios::binary | std::ios::trunc);
  if (f) f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
  if (f) f.close();
  // One test serves for the opening, the writing and the closing, since a failed stream stays
  // failed. It must come after the close, which flushes the last bytes and may be the first to
  // meet a full disk.
  if (!f) throw EInOutError("Impossible de créer le fichier " + fichier);
}

std::string Page(const std::string& dossier, std::string_view souche) {
  return FIO::JoindreChemin(dossier, std::string(souche) + ExtensionPages);
}

// Gives a whole table cell, line break included, so that the banner models can place their tag
// right after a closing TD, and an empty value leaves the row well formed.
std::string LienRessource(const std::string& page, const std::string& cible, const char* taille,
                          const std::string& texte) {
  return "\n    <td><a href=\"" + page + "\" target=\"" + cible + "\"><font face=\"" + Police +
         "\" size=\"" + taille + "\" color=\"#ffffff\"><b>" + texte + "</b></font></a></td>";
}

// A kind gets a link if its page is in the root, whichever run wrote it; kinds published earlier
// thus stay in the banner. GenererPageRessources must therefore come before the index pages, or a
// kind published for the first time would be left out.
std::string LiensGenres() {
  std::string r;
  for (std::uint8_t g = 0; g <= GenreEleves; ++g) {
    const std::string f = RepertoireGenre(g);
    if (Existe(Page(RepertoirePublication, f)))
      r += LienRessource(f + ExtensionPages, "ressource", "2", Majuscules(f));
  }
  return r;
}

// One link stands for all the timetables as soon as one kind has its page. For the councils, the
// page tested is only the sign that they were published: the link itself goes to
// indexconseils.html.
std::string LiensPublications() {
  std::string r;
  bool emploisDuTemps = false;
  for (std::uint8_t g = 0; g <= GenreEleves; ++g)
    if (Existe(Page(RepertoirePublication, RepertoireGenre(g)))) emploisDuTemps = true;
  if (emploisDuTemps)
    r += LienRessource("indexzems.html", "publication", "4", Minuscules("Emploi du temps"));
  if (Existe(Page(RepertoirePublication, RepertoireGenre(GenreSessions))))
    r += LienRessource("indexconseils.html", "publication", "4", Minuscules("Conseils de classe"));
  return r;
}

// One option for each run of pictures of the same resource, in name order: pictures of resources
// 12, 12, 15 give two options. The separate flag for the first one is needed because 0, the
// starting value of precedente, might be a resource's number.
std::string OptionsRessources() {
  std::string r;
  std::uint32_t precedente = 0;
  bool premiere = true;
  for (const TImagePublication& i : ImagesDansLOrdre(IndexNom)) {
    if (i.GenrePublication != GenreCourant) continue;
    if (!premiere && i.Ressource == precedente) continue;
    premiere = false;
    precedente = i.Ressource;
    std::string base;
    std::uint8_t genre = 0;
    // The page's name is built here as in GenererPagesGenre, base plus extension. The two must
    // stay alike, or the list would lead to pages that don't exist.
    if (!AnalyserNomBaseImage(i.NomFichier.str(), base, genre)) continue;
    r += "\n            <option value=\"" + base + ExtensionPages + "\">" + i.NomHtml.str() +
         "</option>";
  }
  return r;
}

// First entry of each week list, built by Initialiser and empty until then. It takes index 0 of
// the list, which TableauJours matches with its leading 0.
std::string OptionChoisirSemaine;

// Of a resource's pictures, those of the week: a week's picture alone,
// else all but a whole-year picture when there are others.
std::vector<TImagePublication> ImagesDeLaSemaine(const std::vector<TImagePublication>& images,
                                                 int semaine) {
  // With a whole-year picture and one covering weeks 1 to 12, week 5 collects both and keeps the
  // second alone, while week 20 keeps the whole-year one.
  std::vector<TImagePublication> r;
  for (const TImagePublication& i : images) {
    if (!i.Semaines.Contient(semaine)) continue;
    // Returns at once, dropping whatever was collected before: a picture made for a single week
    // replaces the others, wherever it stands in the list.
    if (i.Genre == ImageSemaine) return {i};
    r.push_back(i);
  }
  if (r.size() > 1) {
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Plein();
    // Goes backwards with an unsigned index, tested before it is decremented so that it never
    // wraps inside the loop. One whole-year picture at most is removed, and only from two or more,
    // so the result can't become empty here.
    for (std::size_t k = r.size(); k-- > 0;)
      if (r[k].Semaines == annee) {
        r.erase(r.begin() + static_cast<std::ptrdiff_t>(k));
        break;
      }
  }
  return r;
}

// One entry of the periods list: an option and the Monday of its week (0
// for a separator).
struct TEntree {
  std::string Option;
  // The week's number in the school year, from 1 to 52, not a date: TableauJours works out the
  // Monday from it.
  int Semaine = 0;
};

// Works for GenreCourant and the resource of ImageCourante. A week of the school year that is
// closed, or has no picture or more than two, becomes a separator, and a run of such weeks gives
// just one: with pictures for weeks 1, 2 and 5 only, the list is week 1, week 2, "---", week 5.
std::vector<TEntree> EntreesPeriodes() {
  std::vector<TEntree> r;
  const TypeDomaineHebdomadaire annee = WinDomaine::SemainesAnneeScolaire();
  const TypeDomaineHebdomadaire ouvertes = WinPreference::InfosBaseCourante().SemainesAnnee;
  const std::vector<TImagePublication> toutes =
      ImagesDeLaRessource(GenreCourant, ImageCourante.Ressource);
  bool separateur = false;
  for (int s = 1; s <= 52; ++s) {
    if (!annee.Contient(s)) continue;
    std::vector<TImagePublication> images;
    if (ouvertes.Contient(s)) images = ImagesDeLaSemaine(toutes, s);
    if (images.size() == 1 || images.size() == 2) {
      // The comma is always written, as AfficherComplet splits the value on it: "a.gif," shows one
      // picture and hides the second, "a.gif,b.gif" shows both. Two is the limit because the grid
      // page has two picture places.
      std::string valeur = images[0].NomFichier.str() + ".gif,";
      if (images.size() == 2) valeur += images[1].NomFichier.str() + ".gif";
      r.push_back({"<option value=\"" + valeur + "\">" + LibelleSemaine(s) + "</option>", s});
      separateur = false;
    } else if (!separateur) {
      // Choosing a separator makes AfficherComplet reload the empty grid and set the kept week
      // back to the current one.
      r.push_back({"<option value=\"_grille2.html,\">---</option>", 0});
      separateur = true;
    }
  }
  return r;
}

}  // namespace

// The table follows the order of the TModele values, which serve as indexes: a model added to one
// must be added at the same place in the other. The strings are built at the first call and last
// as long as the program, so the reference stays valid.
const std::string& Modele(TModele modele) {
  static const std::string modeles[] = {ModeleIndex,        ModeleBandeauGeneral, ModeleIndexZEM,
                                        ModeleBandeau,      ModeleIndexConseil,
                                        ModeleBandeauConseil, ModeleRessources,   ModeleListes,
                                        ModelePeriodes,     ModeleFunctions};
  return modeles[static_cast<std::size_t>(modele)];
}

// Goes through the model once. Values are not searched for tags again, so a "<#" inside a
// resource's name is copied as text. For "<#MAJ> : ", the opening is at 0 and the ">" at 5, which
// gives a name of 3 characters, and reading goes on at 6.
std::string Remplir(std::string_view modele) {
  std::string r;
  r.reserve(modele.size() + 256);
  std::size_t i = 0;
  while (i < modele.size()) {
    const std::size_t debut = modele.find("<#", i);
    if (debut == std::string_view::npos) break;
    const std::size_t fin = modele.find('>', debut + 2);
    if (fin == std::string_view::npos) break;
    r.append(modele.substr(i, debut - i));
    r += ValeurBalise(modele.substr(debut + 2, fin - debut - 2));
    i = fin + 1;
  }
  // Copies what follows the last tag, or everything from a tag that is never closed. When the
  // model ends with a tag, i equals the size and the remainder is empty.
  r.append(modele.substr(i));
  return r;
}

// Offers other callers the same choice of pictures as the periods page, so that both show the same
// ones for a given week.
std::vector<TImagePublication> ImagesDeLaSemaine(std::uint8_t genre, std::uint32_t ressource,
                                                 int semaine) {
  return ImagesDeLaSemaine(ImagesDeLaRessource(genre, ressource), semaine);
}

namespace {

// The entries of the periods page being written, made once for its two
// tags (none outside a page: made at each call).
const std::vector<TEntree>* EntreesEnCours = nullptr;

std::vector<TEntree> EntreesDeLaPage() {
  return EntreesEnCours ? *EntreesEnCours : EntreesPeriodes();
}

}  // namespace

// A council session has no weeks to choose from: its list is empty, and its page shows the picture
// as soon as it loads. Otherwise the entry at position k of the table is option k + 1, after the
// "choose" option.
std::string OptionsPeriodes() {
  if (ImageSession) return {};
  std::string r = OptionChoisirSemaine + "\n";
  for (const TEntree& e : EntreesDeLaPage()) r += "\n                " + e.Option;
  return r;
}

// Runs parallel to the options: the script uses the list's selected index in this array, and an
// index found here in the list. Hence the leading 0 for the "choose" option and a 0 for each
// separator. Leaving one out would shift all the weeks after it.
std::string TableauJours() {
  if (ImageSession) return "0";
  std::string r = "0";
  const TDateTime premier = WinPreference::InfosBaseCourante().DateDebutAnnee;
  for (const TEntree& e : EntreesDeLaPage()) {
    if (e.Semaine == 0) {
      r += ", 0";
      continue;
    }
    int a = 0, m = 0, j = 0;
    // Week 3 is 14 days after the start of the year. That start must be a Monday, as the script
    // looks for the exact time value of a week's Monday. JavaScript counts months from 0, so month
    // 9 is written 8.
    DecodeDate(premier + 7.0 * (e.Semaine - 1), a, m, j);
    r += ", new Date (" + std::to_string(a) + ", " + std::to_string(m - 1) + ", " +
         std::to_string(j) + ").getTime ()";
  }
  return r;
}

// Receives the name without its marks, and case counts. An unknown name gives empty text, so a
// misspelt tag simply vanishes from the page. The file names given here must match those written
// by GenererPagesIndex and GenererPagesGenre.
std::string ValeurBalise(std::string_view b) {
  const std::string f = RepertoireGenre(GenreCourant);
  const std::string f4 = RepertoireGenre(GenreSessions);
  const std::string html = ExtensionPages;
  if (b == "DATE") return FormatDateTime("dd/mm/yyyy", Date());
  // A bare name works from the root and from a kind's folder alike, because a blank page is
  // written in both.
  if (b == "FIC_PAGEBLANCHE") return "_blank" + html;
  if (b == "FIC_GRILLE") return "_grille" + html;
  if (b == "FIC_GRILLE2") return "_grille2" + html;
  if (b == "BANDEAUGENERAL") return "_bandeaugeneral" + html;
  if (b == "BANDEAU") return "_bandeau" + html;
  if (b == "BANDEAUCONSEIL") return "_bandeauconseils" + html;
  // Relative to the root; the periods model adds "../" itself, being used one folder lower.
  if (b == "FUNCTIONS") return "_fonctions.js";
  if (b == "FIC_LISTE") return f + "/_" + f + html;
  if (b == "FIC_LISTECONSEIL") return f4 + "/_" + f4 + html;
  if (b == "TITRE") return Html("WinWebEmploiDuTempsDes") + " " + LibelleGenre(GenreCourant);
  if (b == "GENRE") return LibelleSingulier(GenreCourant);
  if (b == "GENRES") return LibelleGenre(GenreCourant);
  if (b == "RESSOURCE") return LiensGenres();
  if (b == "LISTE") return OptionsRessources();
  if (b == "PERIODES") return OptionsPeriodes();
  if (b == "TABLEAUJOURS") return TableauJours();
  if (b == "NOM") return ImageCourante.NomHtml.str();
  if (b == "ZEM") return Html("WinWebEmploiDuTemps");
  if (b == "CONSEIL") return Html("WinWebConseils");
  if (b == "MAJ") return Html("WinWebMiseAJour");
  if (b == "CHOISIR") return Html("WinWebChoisir") + " " + LibelleIndefini(GenreCourant);
  if (b == "SELECTIONNER") return Html("WinWebSelectionner") + " " + LibelleIndefini(GenreCourant);
  if (b == "PERIODES_DE") return Html("WinWebPeriodesDe");
  if (b == "CHOISIR_PERIODE") return Html("WinWebChoisirLaSemaine");
  if (b == "PUBLICATION") return LiensPublications();
  if (b == "TAILLE_COLONNES") return LargeursCadres(GenreCourant);
  if (b == "TAILLE_COLONNESCONSEILS") return LargeursCadres(GenreSessions);
  // A session's page shows its single picture at once, with no array or index, which is why the
  // script tests its array before keeping a week. The other pages look for the week kept in the
  // index.
  if (b == "ONLOAD")
    return ImageSession
               ? "onload=\"javascript:AfficherComplet('" + ImageCourante.NomFichier.str() + ".gif,')\""
               : std::string("onload=\"javascript:SelectionPardefaut (Montableau)\"");
  return {};
}

// Writes the root pages, which serve all the kinds, anew at each publication, so that the banners
// follow the pages now on disk and the date shown is the day's.
void GenererPagesIndex() {
  InitialiserCheminsPublication();
  const std::string& r = RepertoirePublication;
  for (const char* ancienne : {"indexZEM.html", "indexConseil.html", "_bandeauConseil.html"}) {
    // Only a page of exactly that name: its successor differs by case alone.
    std::error_code e;
    // Names are compared as the folder lists them, because asking for the file by name would also
    // find its successor where the file system ignores case. This comes before the new pages are
    // written.
    for (fs::directory_iterator i(FIO::VersChemin(r), e), fin; !e && i != fin; i.increment(e))
      if (FIO::DepuisChemin(i->path().filename()) == ancienne) {
        Supprimer(FIO::JoindreChemin(r, ancienne));
        // Leaves the scan at once: the folder has just changed under the iterator, and there can
        // be no second file of exactly that name.
        break;
      }
  }
  Ecrire(FichierIndexPublication, Remplir(Modele(TModele::Index)));
  Ecrire(Page(r, "_bandeaugeneral"), Remplir(Modele(TModele::BandeauGeneral)));
  Ecrire(FichierIndexZem, Remplir(Modele(TModele::IndexZEM)));
  Ecrire(FichierIndexConseils, Remplir(Modele(TModele::IndexConseil)));
  Ecrire(Page(r, "_blank"), "<HTML></HTML>");
  Ecrire(Page(r, "_bandeau"), Remplir(Modele(TModele::Bandeau)));
  Ecrire(Page(r, "_bandeauconseils"), Remplir(Modele(TModele::BandeauConseil)));
  // The script goes through Remplir like the pages, and comes out unchanged as long as it contains
  // no "<#".
  Ecrire(FIO::JoindreChemin(r, "_fonctions.js"), Remplir(Modele(TModele::Functions)));
}

// The kind is set first because the title, the list's address and the column widths are all read
// from it. The page written also marks the kind as published for LiensGenres and
// LiensPublications.
void GenererPageRessources(std::uint8_t genre) {
  GenreCourant = genre;
  InitialiserCheminsPublication();
  Ecrire(Page(RepertoirePublication, RepertoireGenre(genre)),
         Remplir(Modele(TModele::Ressources)));
}

// The kind's page comes before the index pages, whose banners test for it. The pictures are loaded
// here for GenererPagesGenre, which is to be called next.
void GenererPublication(std::uint8_t genre) {
  if (!PreparerRepertoireGenre(genre)) return;
  GenererPageRessources(genre);
  GenererPagesIndex();
  ChargerImagesGenre(genre);
}

// Writes the pages inside a kind's folder: the list of resources, the grids, a blank page and one
// periods page per resource. The pictures must have been loaded by ChargerImagesGenre, as both the
// list and the loop below read them.
void GenererPagesGenre(std::uint8_t genre) {
  GenreCourant = genre;
  InitialiserCheminsPublication();
  const std::string dossier = CheminGenre(genre);
  const std::string f = RepertoireGenre(genre);
  const std::string lien =
      "<p align=\"center\" ><font Name=\"Arial\" size=\"1px\"> <A HREF=\"" +
      Traduction::Traduire("WinHtmlLienPageIndex") + "\" Target=\"New\">" +
      Traduction::Traduire("WinHtmlTexteLienPageIndex") + "</A></Font></p>";
  // Hidden until the script gives it an address, so that no broken picture shows. The page
  // "_grille2" holds it twice: AfficherComplet does nothing on a page with fewer than two.
  const std::string image = "<IMG style=\"display:none\"></IMG>";
  Ecrire(Page(dossier, "_" + f), Remplir(Modele(TModele::Listes)));
  Ecrire(Page(dossier, "_grille"), "<HTML><BODY>" + image + "<BR>" + lien + "</BODY></HTML>");
  // The pictures given by the page's address ("#picture1,picture2"), for the
  // pages opened from the disk, which may not reach into this one; without
  // an address it shows the week the week page has chosen, which that page
  // may have set on the grid page this one replaced while it was loading.
  const std::string parAdresse =
      "<SCRIPT language=\"JavaScript\" type=\"text/javascript\">function AfficherAdresse() {"
      " if (location.hash.length < 2) { try { var p = parent.frames[\"periode\"];"
      " var l = p.document.forms[\"selector\"].elements[\"listeUrl\"]; var o = l.options[l.selectedIndex];"
      " if (l.selectedIndex > 0 && o.value.indexOf(\"_grille2.html\") != 0)"
      " p.AfficherComplet(o.value, p.Montableau, l.selectedIndex); } catch (e) { } return; }"
      " var v = location.hash.substring(1).split(\",\"); for (var i = 0; i < 2; i++) {"
      " var d = document.images[i]; if (v.length > i && v[i] != \"\") {"
      " d.src = decodeURIComponent(v[i]); d.style.display = \"block\"; }"
      " else { d.style.display = \"none\"; } } } window.onhashchange = AfficherAdresse;</SCRIPT>";
  // A change of the part after "#" alone doesn't reload a page, so AfficherAdresse is run both on
  // loading and on each change of address.
  Ecrire(Page(dossier, "_grille2"), "<HTML><BODY onload=\"AfficherAdresse()\">" + parAdresse + image +
                                        image + "<BR>" + lien + "</BODY></HTML>");
  Ecrire(Page(dossier, "_blank"), "<HTML></HTML>");
  // The pages of the folder by their names in lower case.
  std::multimap<std::string, std::string> fichiers;
  {
    // The folder is read once for all the resources. Several names may share a key where the file
    // system tells case apart, hence the multimap.
    std::error_code e;
    for (fs::directory_iterator i(FIO::VersChemin(dossier), e), fin; !e && i != fin;
         i.increment(e)) {
      const std::string nom = FIO::DepuisChemin(i->path().filename());
      fichiers.emplace(Minuscules(nom), nom);
    }
  }
  std::vector<std::uint32_t> vues;
  for (const TImagePublication& i : ImagesDansLOrdre(IndexNom)) {
    if (i.GenrePublication != genre) continue;
    // A resource may have many pictures but gets one page; the first met in name order stands for
    // it in ImageCourante.
    if (std::find(vues.begin(), vues.end(), i.Ressource) != vues.end()) continue;
    vues.push_back(i.Ressource);
    // These two must be set before the model is filled in: the name, the options, the array and
    // the onload call all depend on them.
    ImageCourante = i;
    ImageSession = i.GenrePublication == GenreSessions;
    std::string base;
    std::uint8_t g = 0;
    if (!AnalyserNomBaseImage(i.NomFichier.str(), base, g)) continue;
    const std::string nom = base + ExtensionPages;
    // Pages whose names differ from the new one by case alone are removed, so that the file ends
    // up with exactly the name the links use. The search uses nom as it stands against lower-case
    // keys, so it must be in lower case to match.
    const auto [debut, fin] = fichiers.equal_range(nom);
    for (auto autre = debut; autre != fin; ++autre)
      if (autre->second != nom) Supprimer(FIO::JoindreChemin(dossier, autre->second));
    // The resource has a single page, so those bearing its name plus a picture kind's suffix are
    // taken away.
    for (const std::uint8_t s : {ImagePeriode, ImageSemaine, ImageConseil})
      Supprimer(Page(dossier, base + "_" + SuffixeGenreImage(s)));
    // Worked out once and shared by the two tags, which spares a second pass over the weeks and
    // keeps options and array in step.
    const std::vector<TEntree> entrees = ImageSession ? std::vector<TEntree>{} : EntreesPeriodes();
    EntreesEnCours = &entrees;
    std::string page;
    try {
      page = Remplir(Modele(TModele::Periodes));
    } catch (...) {
      // The pointer aims at a local variable: left set after an error, it would dangle, and the
      // next call for the options would read freed memory.
      EntreesEnCours = nullptr;
      throw;
    }
    EntreesEnCours = nullptr;
    Ecrire(FIO::JoindreChemin(dossier, nom), page);
  }
  ImageSession = false;
}

namespace {

// For the time of a run, each finished page handed over as a picture of
// the kind's folder; the previous writer back afterwards.
// The pictures are of the genre the display shows, or of the one given,
// dated by their period, or by the two dates given; their resource is the
// page's, or the one given (a council session's planning).
class TEcritureImages {
 public:
  explicit TEcritureImages(std::uint8_t genre) : TEcritureImages(genre, {}) {}
  TEcritureImages(std::uint8_t genre, const TImagesPubliees& images)
      : avant_(WinPrUtl::Services.EnregistrerImagePage), exporter_(WinPrUtl::ExporterPages) {
    namespace U = WinPrUtl;
    // Cleared at the start of a run and not at its end, so that the results can still be read
    // afterwards.
    ListeImagesEcrites.clear();
    NombreImagesEcrites = 0;
    U::ExporterPages = true;
    // Read once, before the first page, so that all the pictures of a run are of the same genre.
    const std::uint8_t genreImage = images.GenreImage ? *images.GenreImage : GenreImageCourant();
    // Captures by value: the function is stored in a global service, and holding copies frees it
    // from the lifetime of the constructor's arguments.
    U::Services.EnregistrerImagePage = [genre, images, genreImage](
                                           const QImage& image, const U::TPageExportee& page) {
      const bool eleve = page.Eleve != 0;
      // The resource given for the run comes first, then the page's student if it has one, and
      // last the page's own resource.
      const std::uint32_t ressource =
          images.Ressource ? *images.Ressource
                           : static_cast<std::uint32_t>(eleve ? page.Eleve : page.Ressource);
      EnregistrerImagePublication(image, page.Genre, ressource, page.Page, images.DateDebut,
                                  images.DateFin, page.Periode, genreImage, genre);
    };
  }
  // Runs on an exception too, so a failed run doesn't leave the print engine saving its pages into
  // the publication.
  ~TEcritureImages() {
    WinPrUtl::Services.EnregistrerImagePage = avant_;
    WinPrUtl::ExporterPages = exporter_;
  }
  // A copy would put the former writer back a second time, possibly over one installed since.
  TEcritureImages(const TEcritureImages&) = delete;
  TEcritureImages& operator=(const TEcritureImages&) = delete;

 private:
  std::function<void(const QImage&, const WinPrUtl::TPageExportee&)> avant_;
  bool exporter_;
};

// The print settings are the print's again after a run, whatever ends it.
struct TRetourImpression {
  // Must be written out, since declaring the copy constructor, even as deleted, removes the
  // implicit default one.
  TRetourImpression() = default;
  TRetourImpression(const TRetourImpression&) = delete;
  TRetourImpression& operator=(const TRetourImpression&) = delete;
  ~TRetourImpression() { ParametresHTML::RestaurerParametresImpression(); }
};

}  // namespace

void PublierEmploisDuTemps() {
  namespace U = WinPrUtl;
  // The publication after a preview's request: the preview's run put the
  // print settings back; the publication's stand in again for this run.
  if (!ParametresHTML::SauvegardeEnAttente) {
    // Saving has to come before copying, or the publication's settings would be kept as those of
    // the print.
    ParametresHTML::SauverParametresImpression();
    ParametresHTML::CopierParametresHTMLVersImpression();
  }
  // Built once the publication's settings are in place: each way out from here on, returns and
  // exceptions included, gives the print its own back.
  const TRetourImpression retour;
  const TZemCanvasDestination& d = ZemCanvasDestination();
  // A preview shows the pages; only a run on no screen publishes them.
  if (d.AvecZoom() || d.SurImprimante() || d.SurEmail()) {
    WinPrZem::ImprimerEmploisDuTemps();
    return;
  }
  const std::uint8_t genre = GenrePublicationCourant();
  // After a preview's request to publish, the folder is made ready again.
  if (!PreparerRepertoireGenre(genre)) {
    // GenerationHTML carries the outcome: false when the folder couldn't be made ready, true once
    // the pages are written.
    U::GenerationHTML = false;
    return;
  }
  // Values above 3 are brought down to 3, as each option has one byte for each of four slots. Slot
  // 2 reads bytes 3570 and 3550.
  const std::uint32_t slot = std::min<std::uint32_t>(WinPParm::GenreImpressionCourant, 3);
  RemplacerImages = ParametresHTML::Parametres[3568 + slot] != 0;
  RemplacerParPeriode = ParametresHTML::Parametres[3548 + slot] != 0;
  {
    // The inner block puts the former page writer back before the site's pages are written.
    const TEcritureImages ecriture(genre);
    WinPrZem::ImprimerEmploisDuTemps();
  }
  // The pages come after the drawing, since their lists and weeks are made from the pictures just
  // saved.
  GenererPublication(genre);
  GenererPagesGenre(genre);
  U::GenerationHTML = true;
}

// Same course as PublierEmploisDuTemps, with the drawing supplied by the caller. The print
// settings are neither swapped nor restored here.
void PublierPages(std::uint8_t genre, const TImagesPubliees& images,
                  const std::function<void()>& dessiner) {
  const TZemCanvasDestination& d = ZemCanvasDestination();
  if (d.AvecZoom() || d.SurImprimante() || d.SurEmail()) {
    dessiner();
    return;
  }
  if (!PreparerRepertoireGenre(genre)) {
    WinPrUtl::GenerationHTML = false;
    return;
  }
  // A dated picture has one name for its resource and dates: drawn again,
  // it takes the place of the former one.
  RemplacerImages = false;
  RemplacerParPeriode = false;
  {
    const TEcritureImages ecriture(genre, images);
    dessiner();
  }
  GenererPublication(genre);
  GenererPagesGenre(genre);
  WinPrUtl::GenerationHTML = true;
}

void RegenererEmploisDuTemps(const std::vector<TEmploiARegenerer>& emplois) {
  // Comes before the test for an empty list, so that the print settings are restored even when
  // there is nothing to draw. They are not saved here: that is left to the caller.
  const TRetourImpression retour;
  if (emplois.empty()) return;
  // The first entry's kind decides the folder for the whole run, so a list is expected to hold a
  // single kind.
  const std::uint8_t genre = emplois.front().GenrePublication;
  if (genre > GenreEleves || !PreparerRepertoireGenre(genre)) return;
  // Each picture is drawn again in its place, under its own name.
  RemplacerImages = false;
  RemplacerParPeriode = false;
  std::vector<WinPrZem::TFichierWeb> fichiers;
  // The engine's kinds are the publication's: 0 teachers, 1 classes, 2
  // rooms, 3 students.
  for (const TEmploiARegenerer& e : emplois)
    if (e.GenrePublication <= GenreEleves)
      fichiers.push_back({e.GenrePublication, e.Ressource, false, e.Periode});
  {
    const TEcritureImages ecriture(genre);
    // Draws the whole list in one run, so the index and folder pages are written just once,
    // afterwards.
    WinPrZem::LancerRegenerationWeb(fichiers);
  }
  GenererPublication(genre);
  GenererPagesGenre(genre);
}

// The texts are registered first because the week option is translated right after, once for the
// whole session. The shared state then starts neutral: kind 0, no picture, no council session.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  OptionChoisirSemaine =
      "<option selected value=\"_grille2.html,\" style=\"background-color:#ffffcc;\">" +
      Html("WinWebSelectionnerLaSemaine") + "</option>";
  GenreCourant = 0;
  ImageCourante = TImagePublication{};
  ImageSession = false;
}

}  // namespace zem::PagesHTML
