/*
 * Prepares the printed list of the courses of teachers, classes or groups, the three variants
 * being described by one table. ConstruireLignes sets the display's settings for the time of the
 * build, asks Ressources for the groups of resources to print together, and hands each group to a
 * TConstructeur, which takes the rows the display would show and turns them into styled lines,
 * with page filling and legend. The number of lines per page must be known to the line container
 * beforehand. Disposition, then Colonnes, work out apart from this which columns are present and
 * their widths.
 */
#include "print/lists/WinImpRessourceCours.h"

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "framework/ApplicationCorvane.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/WinPrUtl.h"

namespace zem::WinImpRessourceCours {

namespace {

namespace CR = WinAffCoursDeRessource;
using LignesImpression::Coupe;
using TSelection = std::vector<CR::TRessourceSelectionnee>;

// The window title and resource name keys in Variantes refer to entries of this table, so a key
// renamed here must be renamed there too.
const Traduction::TTexte Textes[] = {
    {"FicImpCoursDeRessourceTitreFenetreProfesseur", "Impression des cours des professeurs"},
    {"FicImpCoursDeRessourceTitreFenetreClasse", "Impression des cours des classes"},
    {"FicImpCoursDeRessourceTitreFenetreGroupe", "Impression des cours des groupes"},
    {"FicImpCoursDeRessourceLesCoursPar", "Les cours par"},
    {"FicImpCoursDeRessourceprofesseur", "professeur"},
    {"FicImpCoursDeRessourceclasse", "classe"},
    {"FicImpCoursDeRessourcegroupe", "groupe"},
    {"FicImpCoursDeRessourceOptions", "Options"},
    {"FicImpCoursDeRessourceUnePageParRessource", "Une page par ressource"},
    {"FicImpCoursDeRessourceAjouterNomPeriode", "Ajouter le nom de la période au titre de la page"},
};

// Definition uses the value of TVariante as an index into this table, so the rows must stay in the
// order of that enumeration.
const TDefinitionVariante Variantes[] = {
    {3020300, CR::ListeProfesseurs, 2, WinPrUtl::GenreProfesseur, 1, 16, 8,
     "FicImpCoursDeRessourceTitreFenetreProfesseur", "FicImpCoursDeRessourceprofesseur",
     "FicAffCoursDeRessourceProfesseur", "FicAffCoursDeRessourceClasse",
     "WinImpressionAucuneDonneeAImprimer", true, NiveauMatiere, true, false,
     "FicheImpRessourceProfesseurCours", 708, 629},
    {3030300, CR::ListeClasses, 3, WinPrUtl::GenreClasse, 1, 8, 4,
     "FicImpCoursDeRessourceTitreFenetreClasse", "FicImpCoursDeRessourceclasse",
     "FicAffCoursDeRessourceClasse", "FicAffCoursDeRessourceProfesseur",
     "WinImpressionAucuneDonneeAImprimer", false, NiveauRessource, true, true,
     "FicheImpRessourceClasseCours", 847, 575},
    {3050300, CR::ListeGroupes, 5, WinPrUtl::GenreGroupe, 1, 40, 36,
     "FicImpCoursDeRessourceTitreFenetreGroupe", "FicImpCoursDeRessourcegroupe",
     "FicAffCoursDeRessourceGroupe", "FicAffCoursDeRessourceProfesseur",
     "WinImpressionAucuneDonneeNaEteSaisie", false, NiveauMatiere, false, false,
     "FicheImpRessourceGroupeCours", 752, 630},
};

constexpr TCouleur Blanc = 0xFFFFFF, Noir = 0, Gris = 0x808080;

TypeDomaineHebdomadaire SemainesAffichees() { return WinDomaine::SemainesSelectionnees; }

// The answer is 0, for no particular period, when the weeks shown are the complete year or none at
// all; the selected period counts only for a partial domain.
std::uint32_t PeriodeAffichee() {
  const TypeDomaineHebdomadaire w = SemainesAffichees();
  return w == WinDomaine::AnneeComplete || w.Vide() ? 0 : WinDomaine::PeriodeSelectionnee;
}

// The display's items, turned into resources as the display turns them.
TSelection ItemsDeLAffichage(const TDefinitionVariante& d, std::vector<std::uint32_t>* valeurs) {
  const TypeInfosListe& infos = WinAffichage::InfosListe(d.GenreListeAffichage);
  const std::uint8_t parDefaut = d.Liste == CR::ListeProfesseurs ? 0 : d.Liste == CR::ListeGroupes ? 1 : 2;
  std::vector<std::pair<std::uint32_t, CR::TRessourceSelectionnee>> items;
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
    std::uint32_t numero = infos.Selection.Valeur(i), genre = parDefaut;
    // The raw value is kept aside because the conversion below can replace numero, and the sort
    // and the optional output both need the value as selected.
    const std::uint32_t valeur = numero;
    // Without a conversion function an item is kept as it is, with the default kind of the
    // variant. An item that the function refuses is dropped.
    if (!infos.ElementVersRessource || infos.ElementVersRessource(numero, numero, genre))
      items.push_back({valeur, {static_cast<std::uint8_t>(genre), numero}});
  }
  // The order is that of the raw values, not of the clicks or of the converted numbers: values 7
  // then 3 come out as 3, 7. Equal values keep their order in the selection.
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  TSelection s;
  for (const auto& [v, r] : items) {
    s.push_back(r);
    if (valeurs) valeurs->push_back(v);
  }
  return s;
}

// The rows of a list of resources that the display would show.
std::vector<LigneCoursRessource> LignesAffichees(const TSelection& selection, TableCoursRessource& table,
                                                 CR::TGenreListe liste) {
  CR::ConstruireLignes(selection, liste, table, SemainesAffichees(), PeriodeAffichee());
  // The visible rows are copied out of the table by index; the table is still needed beside them,
  // as some texts are made from both.
  std::vector<LigneCoursRessource> v;
  for (const std::uint32_t i : CR::LignesVisibles(table)) v.push_back(table.Lignes[i]);
  return v;
}

// Appends the lines of one resource group after another to a container it does not own. It holds
// references to the parameters and to the container, which must both outlive it, and reads the
// page length once, so that length must not change during the build.
class TConstructeur {
 public:
  TConstructeur(const TParametres& p, TLignesImpRessourceCours& lignes)
      : p_(p), d_(Definition(p.Variante)), lignes_(lignes), L_(lignes.LignesParPage()),
        jeu_(JeuImpression()) {}

  // The rows are fetched first, so that a group with nothing to show neither starts a page nor
  // brings a legend. The page is completed only once a course line exists, which avoids an empty
  // first page.
  void Ressource(const TSelection& selection, bool nouvellePage, bool legende) {
    TableCoursRessource table;
    const std::vector<LigneCoursRessource> rangs = LignesAffichees(selection, table, d_.Liste);
    if (!rangs.empty() && premiere_ == false && nouvellePage) lignes_.CompleterPage();
    for (const LigneCoursRessource& l : rangs) Ajouter(table, l);
    // The mark is set before the legend is added, so that it falls on the last course line of the
    // group.
    if (!lignes_.Vide()) lignes_.Derniere().FinRessource = true;
    if (legende && p_.AvecLegende && !rangs.empty()) AjouterLegende();
    // The rows are released last: Ajouter still reads the table to make its texts.
    CR::LibererLignes(table);
  }

  void AjouterLegende() {
    lignes_.AjouterBlancs(1);
    // Genre carries the rank of the legend line, from 1, which is how the drawing can tell these
    // lines apart.
    for (std::int32_t k = 1; k <= p_.LignesLegende; ++k) lignes_.Ajouter().Genre = k;
  }

 private:
  // Turns one display row into a line, after closing the page with the legend if only its place
  // remains. With 30 lines a page and a legend of 3, this happens when 26 lines are on the page:
  // one blank and 3 legend lines bring it to 30, and the new row opens the next page.
  void Ajouter(const TableCoursRessource& table, const LigneCoursRessource& r) {
    // The legend fills the bottom of the page: its blank line and its lines.
    if (p_.AvecLegende && static_cast<std::int64_t>(lignes_.Nombre()) % L_ == L_ - p_.LignesLegende - 1)
      AjouterLegende();
    TLigneImpRessourceCours l;
    l.Genre = LigneCours;
    if (r.EstClasse()) {
      l.EnteteClasse = true;
      l.TexteRessource = Coupe(p_.Choix == 2 ? CR::TexteClasse(table, r) : CR::TexteClasseSeule(r), 50);
    } else {
      l.TexteRessource = Coupe(CR::TexteRessource(table, r), 50);
    }
    l.TexteMatiere = Coupe(CR::TexteMatiere(r), 50);
    l.TexteModalite = Coupe(CR::TexteModalite(r), 10);
    l.CoEnseignement = r.EstCours() && WinCours::EstCoEnseignementCours(r.CoursPere);
    l.TexteAutresRessources = Coupe(CR::TexteAutresRessources(r), 50);
    // Held apart from l.Italique because StyleLigne, called further down, overwrites that field;
    // the two are joined after it.
    bool italique = false;
    if (r.EstCours()) {
      // If the course is not found, the calendar and the period boxes keep their initial values
      // and the line is printed all the same.
      if (const TCours* c = WinCours::Unite().Vue().Si(r.CoursPere)) {
        italique = c->Parente == 2;
        if (WinCalendrier::Unite().Handle() && WinCalendrier::Unite().Vue().Si(c->Calendrier)) {
          l.CalendrierCours = c->Calendrier;
          l.NombreCases = static_cast<std::uint32_t>(
              WinImpRessourceCoursListe::RemplirCasesPeriodes(c->Calendrier, r.Semaines, l.Periodes));
        }
      }
    }
    // Receives the second result of TexteAlternance, which the print does not use.
    bool automatique = false;
    l.TexteDuree = Coupe(CR::TexteDuree(r), 20);
    l.TexteAlternance = Coupe(CR::TexteAlternance(r, automatique), 10);
    l.TexteHebdo = Coupe(CR::TexteOccupationHebdo(r), 20);
    l.TexteAnnuel = Coupe(CR::TexteOccupationAnnuelle(r), 20);
    l.TextePonderation = Coupe(CR::TextePonderation(r), 20);
    l.TexteHebdoPondere = Coupe(CR::TexteOccupationPondereeHebdo(r), 20);
    l.TexteAnnuelPondere = Coupe(CR::TexteOccupationPondereeAnnuelle(r), 20);
    // The level decides all the colours. On a subject line, rank 2 gives a grey resource text and
    // rank 3 a black detail; on a course line both are grey.
    l.Niveau = NiveauLigne(r);
    l.CouleurTexteRessource = CouleurTexteLigne(l.Niveau, 2);
    l.CouleurTexteDetail = CouleurTexteLigne(l.Niveau, 3);
    l.CouleurFond = CouleurFondLigne(l.Niveau, jeu_);
    StyleLigne(r, l.Gras, l.Italique);
    l.Italique = l.Italique || italique;
    // The line has been moved into the container, so the work goes on through the reference
    // returned. Its number and page start depend on its position and can only be set now.
    TLigneImpRessourceCours& a = lignes_.Ajouter(std::move(l));
    a.Compteur = lignes_.Nombre();
    a.DebutPage = lignes_.DebutDePage(a.Compteur);
    premiere_ = false;
  }

  const TParametres& p_;
  const TDefinitionVariante& d_;
  TLignesImpRessourceCours& lignes_;
  std::int64_t L_;
  TJeuxCouleurs jeu_;
  bool premiere_ = true;
};

}  // namespace

const TDefinitionVariante& Definition(TVariante v) { return Variantes[static_cast<int>(v)]; }

// The thresholds differ: up to two teachers, but only one class or one group, still answer true.
bool SeulementIntegres(TVariante v) {
  switch (v) {
    case TVariante::Professeurs: return WinProfesseur::Unite().Nombre() <= 2;
    case TVariante::Classes: return WinClasse::Unite().Nombre() <= 1;
    default: return WinGroupe::Unite().Nombre() <= 1;
  }
}

bool PlusieursPeriodes() { return WinPeriode::NombreDePeriodes() > 1; }

// An empty domain counts as the year, in keeping with PeriodeAffichee, which gives 0 for it.
bool AnneeAffichee() {
  const TypeDomaineHebdomadaire w = SemainesAffichees();
  return w.Vide() || WinPeriode::EstDomaineComplet(w);
}

bool CoursDeployes(TVariante v) { return CR::Niveau(Definition(v).Liste) > 2; }

// Lists the periods of each calendar, at most seven to a line: a calendar with 16 periods takes
// three lines of 7, 7 and 2, and one without periods takes none. The result is empty if the
// calendars have no handle.
std::vector<TLigneLegende> ConstruireLegende() {
  std::vector<TLigneLegende> legende;
  if (!WinCalendrier::Unite().Handle()) return legende;
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  // The walks below move the current record of both tables; these guards keep the caller's
  // positions.
  TGardePosition gardeCalendrier(WinCalendrier::Unite());
  TGardePosition gardePeriode(WinPeriode::Unite());
  std::vector<std::uint32_t> calendriers;
  WinCalendrier::Unite().Parcourir(0, [&] {
    calendriers.push_back(WinCalendrier::Unite().NumeroCourant());
    return false;
  });
  std::sort(calendriers.begin(), calendriers.end());
  for (const std::uint32_t k : calendriers) {
    std::vector<std::uint32_t> periodes;
    WinPeriode::Unite().Parcourir(WinPeriode::IndexDomaineEtLibelle, [&] {
      const std::uint32_t n = WinPeriode::Unite().NumeroCourant();
      // The complete year is left out, as it would cover the other periods of the calendar.
      if (n != annee && WinPeriode::PeriodeDansCalendrier(n, k)) periodes.push_back(n);
      return false;
    });
    for (std::size_t i = 0; i < periodes.size(); i += 7) {
      TLigneLegende l;
      l.Calendrier = k;
      l.Periodes.assign(periodes.begin() + static_cast<std::ptrdiff_t>(i),
                        periodes.begin() + static_cast<std::ptrdiff_t>(std::min(i + 7, periodes.size())));
      legende.push_back(std::move(l));
    }
  }
  return legende;
}

// The tests go from the widest level to the narrowest and the first zero field decides, so their
// order matters: a class heading has no resource, and must be recognised before its other fields
// are looked at.
std::int32_t NiveauLigne(const LigneCoursRessource& l) {
  if (l.Ressource == 0) return NiveauClasse;
  if (l.RangMatiere == 0) return NiveauRessource;
  if (l.Cours == 0) return NiveauMatiere;
  return NiveauCours;
}

// Both outputs are written whatever the row, so their previous values are lost. Each heading is
// bold; a course is italic when its parent course is found with Parente equal to 2.
void StyleLigne(const LigneCoursRessource& l, bool& gras, bool& italique) {
  gras = l.Cours == 0;
  italique = false;
  if (l.Cours != 0)
    if (const TCours* c = WinCours::Unite().Vue().Si(l.CoursPere)) italique = c->Parente == 2;
}

TCouleur CouleurFondLigne(std::int32_t niveau, const TJeuxCouleurs& jeu) {
  switch (niveau) {
    case NiveauClasse: return jeu.Couleurs[6];
    case NiveauRessource: return jeu.Couleurs[4];
    case NiveauMatiere: return jeu.Couleurs[2];
    default: return Blanc;
  }
}

// Lower ranks are greyed on the narrow levels, where they repeat what a heading above already
// says: at the subject level black begins at rank 3, at the course level at rank 4.
TCouleur CouleurTexteLigne(std::int32_t niveau, std::int32_t rang) {
  switch (niveau) {
    case NiveauClasse: return Blanc;
    case NiveauRessource: return Noir;
    case NiveauMatiere: return rang < 3 ? Gris : Noir;
    default: return rang < 4 ? Gris : Noir;
  }
}

TJeuxCouleurs JeuImpression() {
  TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  // Without the program's application (a tool, a benchmark) the built-in set.
  if (const auto* a = dynamic_cast<const TApplicationZem*>(TApplicationCorvane::Instance())) {
    // The application fills a separate set, so that a refusal leaves the built-in colours
    // untouched.
    TJeuxCouleurs j;
    if (a->JeuxCouleurs(0, j)) jeu = j;
  }
  return jeu;
}

// The legend asks for one condition more than the periods column, the courses being unfolded; it
// is therefore never present without that column.
TDisposition Disposition(TVariante v, bool plusieurs, bool annee, bool deployes) {
  TDisposition d;
  d.AvecLegende = deployes && annee && plusieurs;
  d.Periodes = plusieurs && annee;
  d.Annuel = plusieurs;
  d.Ponderation = Definition(v).Ponderation;
  return d;
}

double DiviseurLargeurs(double largeur, const TDisposition& d) {
  // 1200 is the sum of the nominal widths of the seven columns that are always present. With the
  // annual and weighted columns, and no periods, the sum is 1200 + 125 + 200 + 135 = 1660; a width
  // of 830 then gives a factor of 0.5, and the resource column of 275 becomes 137.5.
  double somme = 1200;
  if (d.Periodes) somme += 240;
  if (d.Annuel) somme += 125;
  if (d.Ponderation) somme += 200 + (d.Annuel ? 135 : 0);
  return somme == 0 ? 1.0 : largeur / somme;
}

std::vector<TColonneImp> Colonnes(double largeur, const TDisposition& d) {
  const double s = DiviseurLargeurs(largeur, d);
  std::vector<TColonneImp> v;
  const auto ajouter = [&](bool present, TColonne c, int nominale) {
    if (present) v.push_back({c, s * nominale});
  };
  // The legend column has no width of its own: its entry only tells that a legend is present.
  ajouter(d.AvecLegende, ColLegende, 0);
  ajouter(true, ColRessource, 275);
  ajouter(true, ColMatiere, 275);
  ajouter(true, ColModalite, 85);
  ajouter(true, ColAutres, 275);
  ajouter(d.Periodes, ColPeriodes, 140);
  ajouter(true, ColDuree, 105);
  ajouter(true, ColAlternance, 85);
  ajouter(true, ColHebdo, 100);
  ajouter(d.Annuel, ColAnnuel, 125);
  ajouter(d.Ponderation, ColPonderation, 100);
  ajouter(d.Ponderation, ColHebdoPondere, 100);
  ajouter(d.Ponderation && d.Annuel, ColAnnuelPondere, 135);
  return v;
}

// The two extra lines are the blank above the legend and at least one course: a legend of 3 needs
// 5 lines. With fewer, the test in Ajouter would leave no room for a course.
int LignesParPageMinimum(const TParametres& p) { return p.AvecLegende ? p.LignesLegende + 2 : 1; }

// Each inner list is one call to TConstructeur::Ressource, and so one page group when a page per
// resource is asked for. A selection printed on shared pages makes a single list, whereas the
// other choices give one list per resource, groups with their components excepted.
std::vector<TSelection> Ressources(const TParametres& p) {
  const TDefinitionVariante& d = Definition(p.Variante);
  std::vector<TSelection> ressources;
  if (p.Choix == 2) {
    const TSelection items = ItemsDeLAffichage(d, nullptr);
    if (!p.UnePageParRessource) {
      if (!items.empty()) ressources.push_back(items);
    } else {
      for (const auto& r : items) ressources.push_back({r});
    }
    return ressources;
  }
  const std::uint16_t code = p.Choix == 1 ? d.CodeExtraction : d.CodeTout;
  std::uint32_t groupe = 0;
  for (const WinPrUtl::TLigneListeImprimee& l : WinPrUtl::LignesDeListe(d.GenreRessources, code)) {
    const CR::TRessourceSelectionnee r{l.Genre, l.Ressource};
    if (p.Variante == TVariante::Groupes) {
      // A group's components follow it carrying its number: with a page a
      // resource, they are one resource.
      const std::uint32_t g = (l.Genre == WinPrUtl::GenreGroupe ? l.Ressource : l.Valeur) & 0xFFFF;
      if (p.UnePageParRessource && !ressources.empty() && g == groupe) {
        ressources.back().push_back(r);
        continue;
      }
      groupe = g;
    }
    ressources.push_back({r});
  }
  return ressources;
}

// Counts the entries before any conversion or grouping: a group followed by two components counts
// as 3, though Ressources may make one list of them.
std::uint32_t NombreRessources(TVariante v, std::uint8_t choix) {
  const TDefinitionVariante& d = Definition(v);
  if (choix == 2) return WinAffichage::InfosListe(d.GenreListeAffichage).Selection.Nombre;
  return static_cast<std::uint32_t>(
      WinPrUtl::LignesDeListe(d.GenreRessources, choix == 1 ? d.CodeExtraction : d.CodeTout).size());
}

bool ConstruireLignes(const TParametres& p, TLignesImpRessourceCours& lignes) {
  // A page too short for a line (and the legend under it) would never be
  // filled: refused before anything is built.
  if (lignes.LignesParPage() < LignesParPageMinimum(p)) return false;
  CR::TReglages& reglages = CR::Reglages();
  // The settings belong to the display and are shared, hence the copy. A return added between here
  // and the restoring line would leave the display changed.
  const CR::TReglages gardes = reglages;
  // From the extraction or all, the classes with their parts.
  if (p.Variante == TVariante::Classes && p.Choix != 2) reglages = {true, true};
  TConstructeur c(p, lignes);
  const std::vector<TSelection> ressources = Ressources(p);
  // One flag serves twice: with a page per resource, each group starts a page and ends with its
  // own legend.
  for (const TSelection& s : ressources) c.Ressource(s, p.UnePageParRessource, p.UnePageParRessource);
  // On shared pages Ajouter has put the legend on the full pages only, so the last page receives
  // its own here. Nothing is added to an empty print, which still returns true.
  if (p.AvecLegende && !p.UnePageParRessource && !lignes.Vide()) c.AjouterLegende();
  reglages = gardes;
  return true;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinImpRessourceCours
