// The courses list of the export: its row numbers, its resource cells (a
// deployed course written teacher by teacher), the other cells of the
// current course, the deployment of the complex courses the other exports
// call, and the columns of the services display's rows.

#include <algorithm>
#include <array>

#include "exchange/text/WinExpor.h"
#include "exchange/text/WinImportExport.h"
#include "exchange/text/vclexpor.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinOuverture.h"

namespace zem::WinExpor {

// Bounds the teacher links that decide how many rows a course takes and which resources its cells
// list. The subject and weighting cells go by ToutesSemaines instead.
TypeDomaineHebdomadaire SemainesExport = TypeDomaineHebdomadaire::Intervalle(1, 52);
// The cell functions of the services tables take no argument and read this one variable, so it
// must hold the row's data before any of its cells is asked for.
TLigneServiceExport LigneServiceExport;

namespace {

namespace RCR = WinRelationCoursRessource;

// Default wordings under the keys that the column tables give as titles and the cells translate. A
// key changed here must change there too.
const Traduction::TTexte TextesCours[] = {
    {"WinExporDUREEC", "Durée"},
    {"WinExporPERIODE", "Semaine"},
    {"WinExportProfesseur", "Professeur"},
    {"WinExportCODEMAT", "Code matière"},
    {"WinExporMATIEREC", "Matière"},
    {"WinExporCLASSEC", "Classes"},
    {"WinExporSALLEC", "Salles"},
    {"WinExporALTC", "Alternance"},
    {"WinExporMODC", "Modalité"},
    {"WinExporCoEnseignementC", "Co-enseignement"},
    {"WinExportREPART", "Répartition"},
    {"WinExportJourC", "Jour"},
    {"WinExportHeureC", "Heure"},
    {"WinExportNonPlace", "Non placé"},
    {"WinExportDiscipline", "Discipline"},
    {"WinExporMATIERE", "Matière"},
    {"WinExporCLASSE", "Classe"},
    {"WinExporPARTIESC", "Partie de classe"},
    {"WinExporMOD", "Modalité"},
    {"WinExportCoursAvec", "Cours avec"},
    {"WinExporALT", "Alternance"},
    {"WinExporOCCUPATION", "Occupation"},
    {"WinExporENSEIGNEEC", "Enseigné"},
    {"WinExporPONDERATION", "Pondération"},
    {"WinExporTOTALC", "Total"},
    {"WinExporAHE", "AHE"},
    {"WinExporHSA", "HSA"},
    {"FicServiSansDiscipline", "Sans discipline"},
};

// Built on the first call and then shared, so the reference handed out stays valid for the rest of
// the program.
const TypeDomaineHebdomadaire& ToutesSemaines() {
  static const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  return annee;
}

// Null when no course is current, and the cells below turn that into an empty text. The pointer
// leads to the unit's buffer and not to a copy.
const TCours* Cours() {
  return WinCours::Unite().NumeroCourant() ? WinCours::Unite().Tampon() : nullptr;
}

// With file type 1 the number, duration and weighting cells are padded on the left to a set width;
// with any other type they are written bare.
bool Fixe() { return WinImportExport::ParametresImportExport().TypeFichier == 1; }
bool NomsCompletsCours() { return WinImportExport::ParametresImportExport().NomsComplets != 0; }
bool Deployes() { return WinImportExport::ParametresImportExport().CoursDeployes != 0; }

// The co-teaching mark counts only on a course whose status is teaching. A simple course of
// another status passes here even with the mark set.
bool EstSimpleNonCoEnseigne(const TCours& c) {
  return c.Parente == WinCours::CoursSimple && !(c.StatutCours == WinCours::Enseignement && c.CoEnseignement);
}

// The links of the current course with resources of a genre meeting the
// weeks, in the links' order.
std::vector<std::uint32_t> LiensCoursCourant(std::uint8_t genre, const TypeDomaineHebdomadaire& semaines) {
  // Empty without a current course. A single shared week is enough to keep a link: one over weeks
  // 1 to 10 is kept for a set of weeks 10 to 20.
  std::vector<std::uint32_t> liens;
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (!cours) return liens;
  for (std::uint32_t lien : RCR::RelationsDuCours(cours, genre)) {
    TRelationCoursRessource r{};
    if (RCR::Unite().CopierArticle(lien, &r) && !(r.DomaineRelation * semaines).Vide()) liens.push_back(lien);
  }
  return liens;
}

// The record is zeroed first, so that a field the copy does not fill reads as 0, which the callers
// take for no subject or no weighting.
TRelationCoursRessource Lien(std::uint32_t numero) {
  TRelationCoursRessource r{};
  RCR::Unite().CopierArticle(numero, &r);
  return r;
}

// The teacher link of rank IndiceSousLigne over the weeks, or 0.
std::uint32_t LienDuRang(const TypeDomaineHebdomadaire& semaines) {
  // The rank counts from 1: with three links, rank 3 gives liens[2], while ranks 0 and 4 give 0.
  // The lower bound is tested before the cast, as a negative rank would turn into a huge unsigned
  // one.
  const std::vector<std::uint32_t> liens = LiensProfesseursCoursCourant(semaines);
  return IndiceSousLigne >= 1 && static_cast<std::size_t>(IndiceSousLigne) <= liens.size()
             ? liens[static_cast<std::size_t>(IndiceSousLigne - 1)]
             : 0;
}

// Makes the resource the current one of its table and leaves it so: AjouterNomRessourceCourante
// works on that current record. False for a genre without a table.
bool AllerALaRessource(TGenreRessource genre, std::uint32_t numero) {
  TUniteTable* unite = WinRessource::UniteRessource(genre);
  return unite && unite->AllerA(numero);
}

// Serves the sort keys of TrierParNom only. Whatever is neither a group nor a class is looked up
// as a part of a class, so no other genre may be passed.
std::string NomDeRessource(TGenreRessource genre, std::uint32_t numero) {
  switch (genre) {
    case TGenreRessource::Groupe: return WinGroupe::Unite().DeLArticle(numero, [] { return std::string(WinGroupe::NomGroupeCourant()); });
    case TGenreRessource::Classe: return WinClasse::Unite().DeLArticle(numero, [] { return std::string(WinClasse::NomClasseCourante()); });
    default: return WinPartieDeClasse::LibellePartieDeClasse(numero, 3);
  }
}

// The names are fetched once, before the sort, and not again at each comparison. Equal names are
// put in order of number, so 7 and 3 under one name come out as 3, 7 and two exports of the same
// base agree. Duplicates are kept.
void TrierParNom(std::vector<std::uint32_t>& numeros, TGenreRessource genre) {
  std::vector<std::pair<std::string, std::uint32_t>> cles;
  for (std::uint32_t n : numeros) cles.emplace_back(NomDeRessource(genre, n), n);
  std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) {
    const int c = ComparerTexteLocale(a.first, b.first, true);
    return c != 0 ? c < 0 : a.second < b.second;
  });
  numeros.clear();
  for (const auto& c : cles) numeros.push_back(c.second);
}

// Keeps the order of first appearance, which a set would lose. The search is linear, which suits
// the few resources of a course.
void AjouterUnique(std::vector<std::uint32_t>& liste, std::uint32_t n) {
  if (std::find(liste.begin(), liste.end(), n) == liste.end()) liste.push_back(n);
}

// Each resource appended in the given order, with the names as the course
// cells write them.
void AjouterRessources(TGenreRessource genre, const std::vector<std::uint32_t>& numeros, std::string& texte) {
  // These three are shared settings, not locals. They are set again on each call because another
  // writer may have left other values, and they keep these ones after the return.
  AvecComposantes = NomsCompletsCours();
  NomCompletPartie = NomsCompletsCours();
  AvecPrenom = true;
  // A number whose record cannot be reached adds nothing to the text, and the ones after it are
  // still written.
  for (std::uint32_t n : numeros)
    if (AllerALaRessource(genre, n)) AjouterNomRessourceCourante(genre, texte);
}

// ---- The cells of the current course.

std::string TexteDuree() {
  const TCours* c = Cours();
  if (!c) return {};
  // The clamp comes before the cast: a duration of -1 would otherwise become a huge unsigned
  // number. The value is passed doubled, so a Duree of 3 goes out as 6.
  const std::string texte = WinDuree::DureeEnTexte(static_cast<std::uint32_t>(std::max(c->Duree, 0)) * 2, true);
  return Fixe() ? AlignerADroite(texte, 5) : texte;
}

std::string TextePeriode() {
  // The period is used as an index into the labels; one past their end gives an empty cell.
  const TCours* c = Cours();
  return c && c->Periode < WinFrequence::LibellesSemaine.size() ? WinFrequence::LibellesSemaine[c->Periode]
                                                                 : std::string();
}

// The column table stores functions without arguments, so the genre is a template parameter: one
// instance serves each of the teacher, class and room columns.
template <TGenreRessource Genre>
std::string RessourcesCours() {
  std::string texte;
  if (!Cours()) return texte;
  // The row test and the rank lookup both count links over SemainesExport. They must go on using
  // the same weeks, or IndiceSousLigne would point into another list than the one that was
  // counted.
  if (LigneCoursDeployee())
    ResumeResponsablesCoursDeploye(Genre, SemainesExport, texte);
  else
    ResumeRessourcesCours(Genre, SemainesExport, texte);
  return texte;
}

// The subject of step 7: the teacher link's own on a deployed course's row
// (counted over the whole year), else the course's.
std::uint32_t MatiereDeLaLigne() {
  const TCours* c = Cours();
  if (!c) return 0;
  // One teacher link is enough here, whereas the resource cells need two before they split a
  // course by teacher.
  if (Deployes() && EstSimpleNonCoEnseigne(*c)) {
    const std::vector<std::uint32_t> liens = LiensProfesseursCoursCourant(ToutesSemaines());
    if (IndiceSousLigne >= 1 && static_cast<std::size_t>(IndiceSousLigne) <= liens.size()) {
      const std::uint32_t matiere = Lien(liens[static_cast<std::size_t>(IndiceSousLigne - 1)]).Matiere;
      // Subject numbers 0 and 1 both mean none. With 1 on the link and 12 on the course the row
      // shows 12; with 1 on both the result is 0 and the two subject cells stay empty.
      if (matiere > 1) return matiere;
    }
  }
  return c->Matiere > 1 ? c->Matiere : 0;
}

std::string CodeMatiereLigne() {
  const std::uint32_t m = MatiereDeLaLigne();
  return m ? WinMatiere::Unite().DeLArticle(m, [] { return WinMatiere::CodeMatiereCourante(); }) : std::string();
}
std::string LibelleMatiereLigne() {
  const std::uint32_t m = MatiereDeLaLigne();
  return m ? WinMatiere::Unite().DeLArticle(m, [] { return WinMatiere::LibelleMatiereCourante(); }) : std::string();
}

std::string DisciplineCours() {
  const TCours* c = Cours();
  if (!c || !c->Discipline) return {};
  std::string nom, libelle;
  // Both texts are copied out inside the call, because the two functions read whichever discipline
  // is current and this one is current only while the call lasts.
  WinDiscipline::Unite().AppliquerA(c->Discipline, [&] {
    nom = WinDiscipline::NomDisciplineCourante();
    libelle = WinDiscipline::LibelleDisciplineCourante();
    return true;
  });
  // The plus sign is written as soon as one of the two texts exists, so a name "A" without a label
  // gives "A+".
  return nom.empty() && libelle.empty() ? std::string() : nom + "+" + libelle;
}

std::string AlternanceCours() {
  const TCours* c = Cours();
  if (!c) return {};
  const std::uint32_t alternance = c->Alternance;
  // Without a handle on the table the default counts as 0, so a course with no alternation still
  // takes the branch below.
  const std::uint32_t defaut = WinAlternance::Unite().Handle() ? WinAlternance::Unite().NumeroParDefaut() : 0;
  // A course on the default alternation shows its number of weeks over the year; the others show
  // the code of their alternation.
  if (alternance == defaut) return IntToStr(WinCours::NombreSemainesCoursCourant(ToutesSemaines()));
  return WinAlternance::Unite().DeLArticle(alternance, [] { return WinAlternance::CodeAlternanceCourante(); });
}

std::string ModaliteCours() {
  const TCours* c = Cours();
  return c && c->Modalite ? WinModalite::Unite().DeLArticle(c->Modalite, [] { return WinModalite::CodeModaliteCourante(); })
                          : std::string();
}

std::string CoEnseignementCours() {
  return Cours() ? (CoursCourantCoEnseigne() ? "1" : "0") : std::string();
}

// The weighting's value in thousandths, with a full stop: a comma would cut
// the cell in two in a file separated by commas.
std::string TextePonderation(std::uint32_t ponderation) {
  if (!ponderation) return {};
  TPonderation p{};
  if (!WinPonderation::Unite().CopierArticle(ponderation, &p)) return {};
  const auto v = static_cast<std::uint32_t>(p.Valeur);
  // The remainder is at most 999, hence one to three digits, so the subtraction below cannot go
  // under zero. A value of 1005 gives "1", then "5" padded with two zeros: "1.005".
  const std::string milliemes = IntToStr(v % 1000);
  return IntToStr(v / 1000) + "." + std::string(3 - milliemes.size(), '0') + milliemes;
}

// Step 8: a deployed course's row takes its teacher link's weighting.
std::string PonderationCours() {
  const TCours* c = Cours();
  if (!c) return {};
  if (Deployes() && EstSimpleNonCoEnseigne(*c)) {
    // Starts from the course's weighting, which the link replaces only when it has one of its own.
    std::uint32_t ponderation = c->Ponderation;
    const std::vector<std::uint32_t> liens = LiensProfesseursCoursCourant(ToutesSemaines());
    if (IndiceSousLigne >= 1 && static_cast<std::size_t>(IndiceSousLigne) <= liens.size()) {
      const std::uint32_t propre = Lien(liens[static_cast<std::size_t>(IndiceSousLigne - 1)]).Ponderation;
      if (propre) ponderation = propre;
    }
    const std::string texte = TextePonderation(ponderation);
    // The width of 11 goes with the column that DefinirColonnesCours widens for deployed exports.
    // The 7 at the end of the function fits the usual column of 8.
    return Fixe() ? AlignerADroite(texte, 11) : texte;
  }
  const std::string texte = TextePonderation(c->Ponderation);
  return Fixe() ? AlignerADroite(texte, 7) : texte;
}

std::string RepartitionCours() {
  const TCours* c = Cours();
  if (!c) return {};
  // Tested before the mode: a course that is not simple gives "P" whatever its own mode says.
  // Among simple courses modes 3 and 6 share a code, as do 2 and 7, and an unknown mode leaves the
  // cell empty.
  if (c->Parente != WinCours::CoursSimple) return "P";
  switch (c->ModeRepartition) {
    case 1: return "S";
    case 3: case 6: return "SQ";
    case 4: return "AQ";
    case 5: return "P";
    case 2: case 7: return "A";
    default: return {};
  }
}

// The place within the week of a placed course and the places of a day.
bool PlaceDuJour(std::int32_t& place, std::int32_t& parJour) {
  // The two results count only when this returns true. It then guarantees a positive parJour, by
  // which both callers divide, and a place counted from 0.
  const TCours* c = Cours();
  if (!c || !WinCours::EstPlace(c->Etat)) return false;
  parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  place = WinCours::PlaceCoursCourant();
  return parJour > 0 && place >= 0;
}

std::string JourCours() {
  if (!Cours()) return {};
  std::int32_t place = 0, parJour = 0;
  // Only this cell says that a course is not placed; HeureCours leaves its own empty.
  if (!PlaceDuJour(place, parJour)) return Traduction::Traduire("WinExportNonPlace");
  std::string texte;
  // With 20 places a day, place 47 falls on day 47 / 20 = 2, counted from 0, and HeureCours reads
  // the hour at 47 % 20 = 7.
  WinJoursOuvres::NomDuJourOuvre(place / parJour, texte);
  return texte;
}

std::string HeureCours() {
  std::int32_t place = 0, parJour = 0;
  if (!PlaceDuJour(place, parJour)) return {};
  const auto& horaires = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)].Horaires1;
  const auto i = static_cast<std::size_t>(place % parJour);
  // The hour table may be shorter than the day; a place beyond its end gives an empty cell.
  return i < horaires.size() ? horaires[i].Heure.str() : std::string();
}

// Each entry gives a code, a title key, a width and the function that writes the cell. The code
// identifies the column: DefinirColonnesCours finds the weighting by its 13, so entries must not
// be renumbered alone.
const std::array<TChampExport, 16> ChampsCours = {{
    {1, "WinExportNumero", 10, &EcrireNumeroCours},
    {2, "WinExporDUREEC", 6, &TexteDuree},
    {3, "WinExporPERIODE", 8, &TextePeriode},
    {4, "WinExportProfesseur", 255, &RessourcesCours<TGenreRessource::Professeur>},
    {5, "WinExportCODEMAT", 8, &CodeMatiereLigne},
    {6, "WinExporMATIEREC", 31, &LibelleMatiereLigne},
    {7, "WinExporCLASSEC", 255, &RessourcesCours<TGenreRessource::Classe>},
    {8, "WinExporSALLEC", 255, &RessourcesCours<TGenreRessource::Salle>},
    {9, "WinExporDISCIPLI", 9, &DisciplineCours},
    {10, "WinExporALTC", 4, &AlternanceCours},
    {11, "WinExporMODC", 4, &ModaliteCours},
    {12, "WinExporCoEnseignementC", 1, &CoEnseignementCours},
    {13, "WinExporPONDERE", 8, &PonderationCours},  // 11 wide when deployed
    {14, "WinExportREPART", 7, &RepartitionCours},
    {15, "WinExportJourC", 10, &JourCours},
    {16, "WinExportHeureC", 10, &HeureCours},
}};

// ---- The services display's current row.

const TLigneServiceExport& LigneService() { return LigneServiceExport; }

// Zero and negative values give an empty cell, not a written zero, and a negative one never
// reaches the unsigned cast.
std::string Duree(std::int32_t valeur) {
  return valeur > 0 ? WinDuree::DureeEnTexte(static_cast<std::uint32_t>(valeur), false) : std::string();
}
// The field is a template parameter for the same reason as the genre above: each column needs a
// function without arguments.
template <std::int32_t TLigneServiceExport::*Champ>
std::string DureeService() {
  return Duree(LigneService().*Champ);
}

// The separator depends on the text so far, not on the rank. An empty first item therefore leaves
// no separator behind it, but an empty one further on does: "A", "", "B" with a comma give "A,,B".
std::string Joindre(const std::vector<std::string>& textes, std::string_view separateur) {
  std::string texte;
  for (const std::string& t : textes) {
    if (!texte.empty()) texte += separateur;
    texte += t;
  }
  return texte;
}

std::string DisciplineService() {
  const TLigneServiceExport& l = LigneService();
  // A row without a discipline is named as such, so that its amounts do not look attached to
  // nothing.
  if (!l.Discipline) return Traduction::Traduire("FicServiSansDiscipline");
  std::string code, libelle;
  WinDiscipline::Unite().AppliquerA(l.Discipline, [&] {
    code = WinDiscipline::NomDisciplineCourante();
    libelle = WinDiscipline::LibelleDisciplineCourante();
    return true;
  });
  // The label is cut to its first 24 characters; a shorter one is taken whole.
  return code + " " + libelle.substr(0, 24);
}

std::string RessourceService() {
  const TLigneServiceExport& l = LigneService();
  if (!l.Ressource) return {};
  // The same function fills the main column of both services tables: surname and first name on a
  // row by teacher, class name on a row by class.
  if (!l.ParClasse)
    return WinProfesseur::Unite().DeLArticle(l.Ressource, [] {
      return std::string(WinProfesseur::NomProfesseurCourant()) + " " +
             std::string(WinProfesseur::PrenomProfesseurCourant());
    });
  // For a part of a class the row's resource is the part, so its class is looked up first. The
  // part's own name goes to the column of PartieService.
  const std::uint32_t classe = l.GenreRessource == TGenreRessource::PartieDeClasse
                                   ? WinPartieDeClasse::Unite().DeLArticle(l.Ressource, [] {
                                       return WinPartieDeClasse::Unite().Tampon()->Classe;
                                     })
                                   : l.Ressource;
  return WinClasse::Unite().DeLArticle(classe, [] { return std::string(WinClasse::NomClasseCourante()); });
}

std::string PartieService() {
  const TLigneServiceExport& l = LigneService();
  return l.Ressource && l.GenreRessource == TGenreRessource::PartieDeClasse
             ? WinPartieDeClasse::LibellePartieDeClasse(l.Ressource, 0)
             : std::string();
}

std::string MatiereService() {
  const TLigneServiceExport& l = LigneService();
  return l.Ressource && l.Matiere
             ? WinMatiere::Unite().DeLArticle(l.Matiere, [] { return WinMatiere::LibelleMatiereCourante(); })
             : std::string();
}

std::string AutresRessourcesService() {
  const TLigneServiceExport& l = LigneService();
  if (!l.Ressource || !l.Matiere) return {};
  // Writes the other side of the service: teachers on a row by class, classes on a row by teacher.
  // The classes go without a space after the comma, in a column of 17 against 31 for teachers.
  return l.ParClasse ? Joindre(l.Professeurs, ", ") : Joindre(l.Classes, ",");
}

std::string ModaliteService() {
  const TLigneServiceExport& l = LigneService();
  return l.Matiere && l.Modalite
             ? WinModalite::Unite().DeLArticle(l.Modalite, [] { return WinModalite::CodeModaliteCourante(); })
             : std::string();
}

// Empty on a row that stands for no single course, since "0" would claim that the course is known
// not to be co-taught.
std::string CoEnseignementService() {
  const TLigneServiceExport& l = LigneService();
  if (!l.Cours) return {};
  return WinCours::EstCoEnseignementCours(l.Cours) ? "1" : "0";
}

std::string CoursAvecService() {
  const TLigneServiceExport& l = LigneService();
  return l.Cours ? Joindre(l.Ressources, ", ") : std::string();
}

// Needs resource, subject and course together, so rows that add up several courses leave it empty.
std::string AlternanceService() {
  const TLigneServiceExport& l = LigneService();
  return l.Ressource && l.Matiere && l.Cours ? l.Alternance : std::string();
}

// The opposite of the detail cells: filled only on rows without a subject.
std::string ApportService() {
  const TLigneServiceExport& l = LigneService();
  return l.Matiere ? std::string() : Duree(l.Apport);
}

std::string PonderationService() {
  const TLigneServiceExport& l = LigneService();
  // One column holds two kinds of value. A teacher's course row shows the coefficient in
  // thousandths when weightings are on; any other row shows the weighted duration.
  if (l.AvecPonderations && l.Cours && !l.ParClasse) return TextePonderation(l.Ponderation);
  return Duree(l.Pondere);
}

std::string AHEService() {
  const TLigneServiceExport& l = LigneService();
  // Filled as soon as the resource or the subject is missing, so also on a row with a subject but
  // no resource, where HSAService writes nothing.
  return !l.Ressource || !l.Matiere ? Duree(l.AHE) : std::string();
}

std::string HSAService() {
  const TLigneServiceExport& l = LigneService();
  // The value is tested before the sign is added, because Duree gives an empty text for 0 and a
  // lone "+" would remain.
  return !l.Matiere && l.HSA > 0 ? "+" + Duree(l.HSA) : std::string();
}

// Belongs with rows whose ParClasse is off. RessourceService and AutresRessourcesService also
// serve the table by class and choose their side from the row, not from the table, so row and
// table must agree.
const std::array<TChampExport, 14> ChampsServicesProfesseurs = {{
    {1, "WinExportNumero", 7, &EcrireNumero, 6},
    {2, "WinExportDiscipline", 25, &DisciplineService},
    {3, "WinExportProfesseur", 31, &RessourceService},
    {4, "WinExporMATIERE", 31, &MatiereService},
    {5, "WinExporCLASSE", 17, &AutresRessourcesService},
    {6, "WinExporMOD", 4, &ModaliteService},
    {7, "WinExporCoEnseignementC", 1, &CoEnseignementService},
    {8, "WinExporALT", 5, &AlternanceService},
    {9, "WinExportApport", 10, &ApportService, 9},
    {10, "WinExporOCCUPATION", 10, &DureeService<&TLigneServiceExport::Enseigne>, 9},
    {11, "WinExporPONDERATION", 8, &PonderationService, 7},
    {12, "WinExporTOTALC", 8, &DureeService<&TLigneServiceExport::Total>, 7},
    {13, "WinExporAHE", 8, &AHEService, 7},
    {14, "WinExporHSA", 8, &HSAService, 7},
}};

// Belongs with rows whose ParClasse is on. It has the part and the accompanying resources as
// columns of its own and none for AHE, HSA or weighting.
const std::array<TChampExport, 11> ChampsServicesClasses = {{
    {1, "WinExportNumero", 7, &EcrireNumero, 6},
    {2, "WinExporCLASSE", 17, &RessourceService},
    {3, "WinExporPARTIESC", 17, &PartieService},
    {4, "WinExporMATIERE", 31, &MatiereService},
    {5, "WinExportProfesseur", 31, &AutresRessourcesService},
    {6, "WinExporMOD", 4, &ModaliteService},
    {7, "WinExporCoEnseignementC", 1, &CoEnseignementService},
    {8, "WinExportCoursAvec", 31, &CoursAvecService},
    {9, "WinExporALT", 5, &AlternanceService},
    {10, "WinExporENSEIGNEEC", 10, &DureeService<&TLigneServiceExport::Enseigne>, 9},
    {11, "WinExporTOTALC", 8, &DureeService<&TLigneServiceExport::Total>, 7},
}};

}  // namespace

// The order of this list gives IndiceSousLigne its meaning: sub-row 2 is the second link here.
std::vector<std::uint32_t> LiensProfesseursCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  return LiensCoursCourant(RCR::Professeur, semaines);
}

// Not the exact reverse of EstSimpleNonCoEnseigne: a course that is not simple fails both tests.
bool CoursCourantCoEnseigne() {
  const TCours* c = Cours();
  return c && c->Parente == WinCours::CoursSimple && c->StatutCours == WinCours::Enseignement && c->CoEnseignement;
}

std::int32_t NombreLignesCoursCourant() {
  const TCours* c = Cours();
  if (!c || !Deployes() || !EstSimpleNonCoEnseigne(*c)) return 1;
  // At least one row, so that a course without a teacher is still exported. Three links in the
  // weeks give three rows.
  return std::max<std::int32_t>(1, static_cast<std::int32_t>(LiensProfesseursCoursCourant(SemainesExport).size()));
}

// Asks for two teachers, while a deployed course with one or none also takes one row. That single
// row is written like an ordinary one: plain number and all the resources of the course.
bool LigneCoursDeployee() {
  const TCours* c = Cours();
  return c && Deployes() && EstSimpleNonCoEnseigne(*c) && LiensProfesseursCoursCourant(SemainesExport).size() >= 2;
}

void EcrireRessourcesDeTableau(std::vector<std::uint32_t> groupes, std::vector<std::uint32_t> classes,
                               std::vector<std::uint32_t> parties, std::string& texte) {
  TrierParNom(groupes, TGenreRessource::Groupe);
  TrierParNom(classes, TGenreRessource::Classe);
  TrierParNom(parties, TGenreRessource::PartieDeClasse);
  // Remembers what the text already covers, so that a class reached through its group is not named
  // again. With group G made of A and B and the classes A and C listed, the text gets G, then C.
  std::vector<std::uint32_t> ecrits[3];  // groups, classes, parts
  const auto ecrit = [&](int rang, std::uint32_t n) {
    return std::find(ecrits[rang].begin(), ecrits[rang].end(), n) != ecrits[rang].end();
  };
  for (std::uint32_t g : groupes) {
    if (ecrit(0, g)) continue;
    AjouterRessources(TGenreRessource::Groupe, {g}, texte);
    ecrits[0].push_back(g);
    // The components are marked as covered though only the group's own name was written. Groups
    // must come first for this to work. Returning false lets the walk go on to the next component.
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(g, [&](std::uint8_t genre, std::uint32_t n) {
      if (genre == RCR::Classe) ecrits[1].push_back(n);
      if (genre == RCR::PartieDeClasse) ecrits[2].push_back(n);
      return false;
    });
  }
  for (std::uint32_t k : classes)
    if (!ecrit(1, k)) {
      AjouterRessources(TGenreRessource::Classe, {k}, texte);
      ecrits[1].push_back(k);
    }
  // A part is left out only when a group covered it or it was already written. Writing its class
  // does not mark it, so a class and one of its parts can both appear.
  for (std::uint32_t p : parties)
    if (!ecrit(2, p)) {
      AjouterRessources(TGenreRessource::PartieDeClasse, {p}, texte);
      ecrits[2].push_back(p);
    }
}

void ResumeRessourcesCours(TGenreRessource genre, const TypeDomaineHebdomadaire& semaines, std::string& texte) {
  // Cleared before any test, so that the caller never keeps the text of the previous row when
  // there is nothing to write.
  texte.clear();
  if (!Cours()) return;
  // The class genre stands for three kinds of link: groups, whole classes and parts of classes.
  if (genre == TGenreRessource::Classe) {
    std::vector<std::uint32_t> listes[3];
    // Relies on the three genres following one another from 1, so that g - 1 gives slots 0 to 2.
    // AjouterUnique is needed because several links may name the same resource over different
    // weeks.
    for (std::uint8_t g = RCR::Groupe; g <= RCR::PartieDeClasse; ++g)
      for (std::uint32_t lien : LiensCoursCourant(g, semaines)) AjouterUnique(listes[g - 1], Lien(lien).Ressource);
    EcrireRessourcesDeTableau(listes[0], listes[1], listes[2], texte);
    return;
  }
  if (genre != TGenreRessource::Professeur && genre != TGenreRessource::Salle) return;
  std::vector<std::uint32_t> ressources;
  // The cast relies on both genre types using the same number for teachers and for rooms. These
  // names follow the links' order, unsorted.
  for (std::uint32_t lien : LiensCoursCourant(static_cast<std::uint8_t>(genre), semaines))
    ressources.push_back(Lien(lien).Ressource);
  AjouterRessources(genre, ressources, texte);
}

void ResumeResponsablesCoursDeploye(TGenreRessource genre, const TypeDomaineHebdomadaire& semaines,
                                    std::string& texte) {
  texte.clear();
  // A rank outside the list gives 0 and leaves the cell empty.
  const std::uint32_t lien = LienDuRang(semaines);
  if (!lien) return;
  if (genre == TGenreRessource::Professeur) {
    AjouterRessources(genre, {Lien(lien).Ressource}, texte);
    return;
  }
  std::vector<std::uint32_t> listes[4];  // groups, classes, parts, rooms
  WinPrecision::ParcourirPrecisionsDeRelation(
      lien,
      [&](void*) {
        const TPrecision& p = *WinPrecision::Unite().Tampon();
        // Genre numbers 1 to 4 map to slots 0 to 3. The test keeps other genres from indexing past
        // the array, and the same resource named by two precisions is kept once.
        if (p.GenreRessource >= 1 && p.GenreRessource <= 4) AjouterUnique(listes[p.GenreRessource - 1], p.Ressource);
        return false;
      },
      nullptr);
  // A teacher the precisions say nothing of for that genre takes every
  // resource of the course: an empty cell would read as a course without
  // classes or rooms.
  if (genre == TGenreRessource::Classe) {
    if (listes[0].empty() && listes[1].empty() && listes[2].empty())
      ResumeRessourcesCours(genre, semaines, texte);
    else
      EcrireRessourcesDeTableau(listes[0], listes[1], listes[2], texte);
  } else if (genre == TGenreRessource::Salle) {
    if (listes[3].empty())
      ResumeRessourcesCours(genre, semaines, texte);
    else
      AjouterRessources(genre, listes[3], texte);
  }
}

std::string EcrireNumeroCours() {
  // Writing this cell moves the shared counter on, so it must be asked for exactly once per row.
  const TCours* c = Cours();
  const bool fixe = Fixe();
  if (!c || !Deployes() || !LigneCoursDeployee()) {
    const std::string numero = IntToStr(++NumeroLigneExport);
    return fixe ? AlignerADroite(numero, 6) : numero;
  }
  // Only the first sub-row takes a new number, so sub-rows must be written from rank 1 upwards.
  // With the counter at 4, a course with three teachers gives 5.01, 5.02 and 5.03, and the next
  // course gets 6.
  if (IndiceSousLigne <= 1) ++NumeroLigneExport;
  const std::string numero = IntToStr(NumeroLigneExport);
  // The alignment on 6 applies to the number before the suffix is added: with two digits of rank
  // the cell is 9 long, within its column of 10.
  return (fixe ? AlignerADroite(numero, 6) : numero) + "." + (IndiceSousLigne < 10 ? "0" : "") +
         IntToStr(IndiceSousLigne);
}

void DeployerCoursComplexes(std::uint8_t avecProfesseurs, std::uint8_t restreindreAEtablissement) {
  TGardePosition garde(WinCours::Unite());
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  // Frees the list however the function ends, an exception included. Declared after the position
  // guard, it is destroyed before it.
  struct TLiberation {
    TListeNumeros& l;
    ~TLiberation() { Traces::LibererListe(l); }
  } liberation{liste};
  // The walk only collects numbers and the splitting waits until it is over, since cutting courses
  // on the way would change the table being walked.
  WinCours::Unite().Parcourir(
      WinCours::IndexPlacement,
      [&] {
        const TCours& c = *WinCours::Unite().Tampon();
        // Son courses and class councils are never split. The establishment is tested only when
        // the caller asks for the restriction.
        if (c.Parente != WinCours::CoursFils && c.StatutCours != WinCours::ConseilDeClasse &&
            (!restreindreAEtablissement || WinCours::CoursCourantDeLEtablissementCourant(true)))
          Traces::InsererTrie(WinCours::Unite().NumeroCourant(), liste);
        return false;
      });
  // The splitting routine always cuts where a teacher joins or leaves, and
  // its one switch adds the rooms, which no export asks for: the teachers'
  // flag cannot make it cut less.
  static_cast<void>(avecProfesseurs);
  WinCours::ScinderCoursSelonRessources(liste, false);
}

void RecompacterCours() {
  // The way back from DeployerCoursComplexes: whoever deploys must call this once the export is
  // done, as the destructor of TDeploiement does. Compaction is resumed before the courses sharing
  // an identifier are merged.
  WinCompactageCours::ReprendreCompactage(false);
  WinCours::CompacterCoursDIdentifiantPartage();
}

void DefinirColonnesCours(TFichierExport& composant, int nombreChamps) {
  // A deployed course's weighting is right-aligned on 11: its column is as
  // wide, so that the component does not cut its digits off.
  auto table = ChampsCours;
  // The width is changed in the copy, never in the shared table, so a later export without
  // deployment finds its 8 again.
  if (Deployes())
    for (TChampExport& champ : table)
      if (champ.Code == 13) champ.Largeur = 11;
  // The saved order applies to the columns of the table; the widened copy is needed only during
  // this call.
  DeclarerColonnes(composant, table, WinImportExport::ParametresImportExport().OrdreCours, nombreChamps);
}

void DefinirColonnesServicesProfesseurs(TFichierExport& composant, int nombreChamps) {
  DeclarerColonnes(composant, ChampsServicesProfesseurs,
                   WinImportExport::ParametresImportExport().OrdreServicesDiscipline, nombreChamps);
}

void DefinirColonnesServicesClasses(TFichierExport& composant, int nombreChamps) {
  DeclarerColonnes(composant, ChampsServicesClasses,
                   WinImportExport::ParametresImportExport().OrdreServicesDiplome, nombreChamps);
}

// Has to run before the first title or cell is translated, as the keys above are unknown until
// then.
void InitialiserCours() { Traduction::AjouterTextes(TextesCours); }

}  // namespace zem::WinExpor
