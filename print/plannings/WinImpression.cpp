#include "print/plannings/WinImpression.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescence.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/Garde.h"
#include "store/OctetsFichier.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinPreference.h"
#include "print/framework/ParametresClassesLibres.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "print/framework/ParametresImpressionAnciens.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/ParametresPlanningsParticuliers.h"
#include "print/framework/WinPParm.h"
#include "print/framework/VclCanva.h"
#include "print/plannings/ParametresPlanningAbsences.h"
#include "print/plannings/ImpressionsClassesLibres.h"
#include "print/plannings/ParametresPlanningsPole.h"
#include "print/plannings/WinPrPla.h"
#include "print/framework/WinPrUtl.h"
#include "store/Comparai.h"
#include "store/ModesConsultation.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "store/WinOldFichier.h"
#include "store/Xi.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"

namespace zem {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinImpressionAucunEmploiDTemps", "Aucun emploi du temps n'est affiché."},
};

// Letters of a key compared whatever their case (the keys are ASCII words).
bool ClesEgales(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

void Informer(const std::string& texte, const std::string& titre = {}) {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, {mdbOk});
}

}  // namespace

// ---------------------------------------------------------------------------
// The registry

void TDefinitionImpression::Ajouter(std::string cle, TDefFormImpression entree) {
  entrees_.emplace_back(std::move(cle), std::make_unique<TDefFormImpression>(std::move(entree)));
}

void TDefinitionImpression::EnregistrerFormulaire(TClasseFiche classe,
                                                  TFicheImpressionOuverte** variable,
                                                  std::string_view groupe, std::string_view onglet,
                                                  std::string_view affichage) {
  TDefFormImpression e;
  e.ClasseFiche = std::move(classe);
  e.VariableFiche = variable;
  Ajouter(TGroupesDeTravail::CheminAffichage(groupe, onglet, affichage), std::move(e));
}

void TDefinitionImpression::EnregistrerProcedure(TProcedureImpression procedure, std::int32_t tag,
                                                 std::string_view groupe, std::string_view onglet,
                                                 std::string_view affichage) {
  TDefFormImpression e;
  e.ProcedureImpression = procedure;
  e.TagImpression = tag;
  Ajouter(TGroupesDeTravail::CheminAffichage(groupe, onglet, affichage), std::move(e));
}

const TDefFormImpression* TDefinitionImpression::Entree(std::string_view cle) const {
  for (const auto& [c, e] : entrees_)
    if (ClesEgales(c, cle)) return e.get();
  return nullptr;
}

std::vector<std::string> TDefinitionImpression::Cles() const {
  std::vector<std::string> cles;
  cles.reserve(entrees_.size());
  for (const auto& e : entrees_) cles.push_back(e.first);
  return cles;
}

void TDefinitionImpression::OuvrirImpression(std::string_view cle, const std::any& informations) {
  const TDefFormImpression* e = Entree(cle);
  if (!e) return;
  if (e->ProcedureImpression) {
    e->ProcedureImpression(e->TagImpression);
    return;
  }
  if (!e->ClasseFiche.Creer) return;
  // Copied: the form may register or leave displays while it is open.
  const TClasseFiche classe = e->ClasseFiche;
  TFicheImpressionOuverte** variable = e->VariableFiche;
  std::unique_ptr<TFicheImpressionOuverte> fiche = classe.Creer(informations);
  if (!fiche) return;
  // The variable names the open form only while it is open, also when its
  // modal loop ends with an exception.
  struct TGardeVariable {
    TFicheImpressionOuverte** v;
    ~TGardeVariable() {
      if (v) *v = nullptr;
    }
  } garde{variable};
  if (variable) *variable = fiche.get();
  const std::string erreur = fiche->TexteErreur();
  if (erreur.empty())
    fiche->MontrerModal();
  else
    Informer(erreur, Traduction::Traduire("WinImpressionImpressionImpossible"));
}

bool TDefinitionImpression::ImpressionAutorisee() {
  return !WinFichier::EnConsultation() || ModesConsultation::FonctionnalitesSession.Impression != 0;
}

bool TDefinitionImpression::ImprimerAffichageActif(bool testSeulement) {
  if (!ImpressionAutorisee()) return false;
  const TCompositionAffichage* c = WinAffichage::CompositionCourante();
  if (!c || !c->Affichage) return false;
  const std::string cle = c->Affichage->Chemin();
  if (!Entree(cle)) return false;
  if (!testSeulement) OuvrirImpression(cle);
  return true;
}

bool TDefinitionImpression::Imprimer(std::string_view groupe, std::string_view onglet,
                                     std::string_view affichage, const std::any& informations) {
  if (!ImpressionAutorisee()) return false;
  const std::string cle = TGroupesDeTravail::CheminAffichage(groupe, onglet, affichage);
  if (!Entree(cle)) return false;
  OuvrirImpression(cle, informations);
  return true;
}

namespace WinImpression {

namespace {

std::unique_ptr<TDefinitionImpression> definition;

// The windows of a procedure, given by the screens once they are built:
// the print window and the publication window.
struct TFenetres {
  TFenetreEtExecution Impression, Publication;
};

// The procedure entries of the dispatcher's table, in its order, for the
// procedures built.
struct TLigneProcedure {
  const char* Groupe;
  const char* Onglet;
  const char* Affichage;
  TProcedureImpression Procedure;
  std::int32_t Tag;
};

const TLigneProcedure LignesProcedures[] = {
    {"ZEM", "PROF", "ZEM", &ImprimerEmploisDuTemps, 11},
    {"ZEM", "PROF", "PLANNING", &ImprimerPlannings, 11},
    {"ZEM", "PROF", "ZEMACTUALISE", &ImprimerEmploisDuTempsActualises, 11},
    {"ZEM", "PROF", "POLE", &ImprimerPlanningsPoles, 11},
    {"ZEM", "ELEVE", "ZEM", &ImprimerEmploisDuTemps, 13},
    {"ZEM", "ELEVE", "ZEMACTUALISE", &ImprimerEmploisDuTempsActualises, 13},
    {"ZEM", "CLA", "ZEM", &ImprimerEmploisDuTemps, 13},
    {"ZEM", "CLA", "PLANNING", &ImprimerPlannings, 13},
    {"ZEM", "CLA", "ZEMACTUALISE", &ImprimerEmploisDuTempsActualises, 13},
    {"ZEM", "CLA", "CLASSESANSCOURS", &ImprimerClassesSansCours, 1},
    {"ZEM", "GROUPE", "ZEM", &ImprimerEmploisDuTemps, 12},
    {"ZEM", "GROUPE", "ZEMACTUALISE", &ImprimerEmploisDuTempsActualises, 12},
    {"ZEM", "SALLE", "INDISPO", &ImprimerEmploisDuTemps, 14},
    {"ZEM", "SALLE", "ZEM", &ImprimerEmploisDuTemps, 14},
    {"ZEM", "SALLE", "ZEMACTUALISE", &ImprimerEmploisDuTempsActualises, 14},
    {"ZEM", "SALLE", "PLANNING", &ImprimerPlannings, 14},
    {"ZEM", "COURS", "ZEM", &ImprimerEmploisDuTemps, 23},
    {"ZEM", "COURS", "PLANNING", &ImprimerPlannings, 23},
    {"ABS", "PROF", "ZEMACTUALISE", &ImprimerEmploisDuTempsActualises, 11},
    {"ABS", "CLA", "PLANNING", &ImprimerPlanningsAbsences, 57},
    {"ABS", "CLA", "ZEMACTUALISE", &ImprimerEmploisDuTempsActualises, 13},
    {"CONS", "CONS", "PLANNING", &ImprimerPlanningsConseils, 102},
    {"IMPSPZEM", "MENU", "PUBLIHTML", &ImprimerEmploisDuTemps, 0},
    {"IMPSPZEMACT", "MENU", "PUBLIHTML", &ImprimerEmploisDuTempsActualises, 0},
    {"IMPSPPLANNCONSEIL", "MENU", "PUBLIHTML", &ImprimerPlanningsConseils, 0},
    {"IMPSP", "GESTION", "PUBLIHTML", &RegenererPage, 0},
};

constexpr TProcedureImpression Procedures[] = {&ImprimerEmploisDuTemps,
                                               &ImprimerEmploisDuTempsActualises,
                                               &ImprimerPlanningsAbsences, &ImprimerPlannings,
                                               &ImprimerPlanningsPoles,
                                               &ImprimerClassesSansCours,
                                               &ImprimerEmploisDuTempsPermanence,
                                               &ImprimerPlanningsConseils, &RegenererPage};
std::array<TFenetres, std::size(Procedures)> fenetres;

TFenetres& FenetresDe(TProcedureImpression p) {
  for (std::size_t i = 0; i < std::size(Procedures); ++i)
    if (Procedures[i] == p) return fenetres[i];
  static TFenetres aucune;
  aucune = {};
  return aucune;
}

// A procedure's windows, or those of the procedure that prints for it.
const TFenetres& FenetresEnService(TProcedureImpression p) {
  const TFenetres& f = FenetresDe(p);
  // The free-classes display prints through either window.
  if (p == &ImprimerClassesSansCours && !f.Impression)
    return FenetresDe(&ImprimerEmploisDuTempsPermanence);
  return f;
}

// The rows of the procedures whose print window is given, each once.
void EnregistrerProcedures(TDefinitionImpression& d) {
  for (const TLigneProcedure& l : LignesProcedures)
    if (FenetresEnService(l.Procedure).Impression &&
        !d.Entree(TGroupesDeTravail::CheminAffichage(l.Groupe, l.Onglet, l.Affichage)))
      d.EnregistrerProcedure(l.Procedure, l.Tag, l.Groupe, l.Onglet, l.Affichage);
}

}  // namespace

TDefinitionImpression* Definition() { return definition.get(); }

void EnregistrerFormulaire(const TClasseFiche& classe, std::string_view groupe,
                           std::string_view onglet, std::string_view affichage) {
  if (definition) definition->EnregistrerFormulaire(classe, nullptr, groupe, onglet, affichage);
}

bool Enregistre(std::string_view groupe, std::string_view onglet, std::string_view affichage) {
  return definition &&
         definition->Entree(TGroupesDeTravail::CheminAffichage(groupe, onglet, affichage));
}

bool Imprimer(std::string_view groupe, std::string_view onglet, std::string_view affichage,
              const std::any& informations) {
  return definition && definition->Imprimer(groupe, onglet, affichage, informations);
}

}  // namespace WinImpression

void TDefinitionImpression::EnregistrerTout() {
  // A procedure whose window is not in the program yet is not registered:
  // its displays keep their print command greyed.
  WinImpression::EnregistrerProcedures(*this);
}

namespace WinImpression {

// ---------------------------------------------------------------------------
// Shared print state

void DetruireTableParametres() {
  if (TableParametres) Xi::Detruire(TableParametres);
  TableParametres = nullptr;
}

void CreerTableParametres() {
  DetruireTableParametres();
  Xi::Creer(TableParametres, 0, TailleArticleParametres, 1);
  Xi::DefinirIndex(TableParametres, 1, 1, true);
  Xi::DefinirSegment(TableParametres, 1, 1, &TableParametres->Numero,
                     sizeof TableParametres->Numero, Comparai::ComparaisonEntiers);
}

namespace {

// The number of the record saved under a print number; 0 when none.
std::uint32_t NumeroDe(std::int32_t numero) {
  if (!TableParametres) return 0;
  TArticleParametres cle{};
  cle.Numero = numero;
  const std::uint32_t rang = Xi::RangDeCle(TableParametres, 1, &cle);
  const std::uint32_t n = Xi::NumeroAuRang(TableParametres, rang, 1);
  const auto* a = static_cast<const TArticleParametres*>(Xi::ArticleSi(TableParametres, n));
  return a && a->Numero == numero ? n : 0;
}

}  // namespace

bool LireParametres(std::int32_t numero, TArticleParametres& article) {
  const std::uint32_t n = NumeroDe(numero);
  if (n == 0) return false;
  article = *static_cast<const TArticleParametres*>(Xi::Article(TableParametres, n));
  return true;
}

bool EcrireParametres(const TArticleParametres& article) {
  if (!TableParametres) return false;
  const std::uint32_t n = NumeroDe(article.Numero);
  if (n != 0) {
    if (!Xi::AllerA(TableParametres, n)) return false;
    *TableParametres = article;
    return Xi::Modifier(TableParametres);
  }
  *TableParametres = article;
  return Xi::Inserer(TableParametres);
}

std::string NomEtablissement() {
  TGardePosition g(WinEtablissement::Unite());
  return WinEtablissement::AllerALEtablissementPrincipal()
             ? WinEtablissement::Unite().Tampon()->Nom.str()
             : std::string();
}

// ---------------------------------------------------------------------------
// The sections of the ".CFG" file

namespace {

// A block kept as bytes: its size, the first version that holds it, and
// the versions that hold it shorter (the bytes past them read as zeros).
struct TBlocBrut {
  std::uint32_t Taille;
  TypeVersion Depuis;     // older files hold nothing of it
  TypeVersion Jusquau;    // files of this version and later hold nothing (0: no end)
  TypeVersion CourtAvant;  // older files hold only TailleCourte bytes (0: none)
  std::uint32_t TailleCourte;
  bool Ecrit;
};

TypeVersion V(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0, std::uint32_t d = 0) {
  TypeVersion v;
  v.Version = a;
  v.SousVersion = b;
  v.Release = c;
  v.SousRelease = d;
  return v;
}

bool Nulle(const TypeVersion& v) {
  return v.Version == 0 && v.SousVersion == 0 && v.Release == 0 && v.SousRelease == 0;
}

// The blocks whose windows are not in the program yet, by their size in
// the file of the current version.
TBlocBrut DescriptionBrute(TBloc b) {
  switch (b) {
    case TBloc::Plannings: return {3676, {}, {}, {}, 0, true};
    case TBloc::PlanningsSpeciaux: return {2680, {}, {}, {}, 0, true};
    case TBloc::EmploisDuTempsSpeciaux: return {876, {}, {}, {}, 0, true};
    case TBloc::PlanningsConseils: return {864, {}, {}, {}, 0, true};
    // The meeting wishes' print options: only files from 11.0.4 up to 12.0
    // hold them, and they are never written again.
    case TBloc::VoeuxProfesseurs:
    case TBloc::VoeuxParents: return {226 + 4 * 64, V(11, 0, 4), V(12), {}, 0, false};
    case TBloc::PlanningsPoles: return {3676, V(11), {}, V(11, 0, 2, 1), 3668, true};
    case TBloc::PlanningsAbsences: return {908, V(11), {}, {}, 0, true};
    case TBloc::EmploisDuTempsActualises: return {3580, V(12), {}, {}, 0, true};
    case TBloc::PublicationEmploisDuTemps: return {3580, {}, {}, {}, 0, true};
    case TBloc::PublicationActualises:
    case TBloc::PublicationConseils:
      return {b == TBloc::PublicationActualises ? 3580u : 864u, V(12, 0, 2), {}, {}, 0, true};
    case TBloc::EmploisDuTemps:
    case TBloc::TableDesParametres: break;
  }
  return {0, {}, {}, {}, 0, false};
}

std::array<std::vector<std::uint8_t>, NombreBlocs> octetsBruts;
std::array<TRoutinesBloc, NombreBlocs> routines;

std::size_t Rang(TBloc b) { return static_cast<std::size_t>(b); }

// Reads exactly n bytes; false when the stream ends first.
bool LireOctets(std::istream& flux, std::uint8_t* octets, std::size_t n) {
  flux.read(reinterpret_cast<char*>(octets), static_cast<std::streamsize>(n));
  return static_cast<std::size_t>(flux.gcount()) == n;
}

// The table's record count, trusted only when the records it announces fit
// in what the stream still holds.
bool LireNombre(std::istream& flux, std::uint32_t tailleArticle, std::int32_t& nombre) {
  std::uint8_t b[4];
  if (!LireOctets(flux, b, 4)) return false;
  nombre = static_cast<std::int32_t>(OctetsFichier::Lire32(b));
  if (nombre < 0) return false;
  if (const auto reste = FIO::OctetsRestants(flux))
    if (static_cast<std::uint64_t>(nombre) * tailleArticle > *reste) return false;
  return true;
}

// The records of the current layout (2004 bytes), or of the layout before
// 12.0 (1004 bytes: two blocks of 500 bytes, converted).
bool LireArticles(std::istream& flux, std::int32_t nombre, bool ancienneDisposition,
                  bool sansImpressionsRetirees) {
  std::array<std::uint8_t, TailleArticleParametres> tampon{};
  const std::uint32_t taille = ancienneDisposition ? 1004 : TailleArticleParametres;
  TArticleParametres a{};
  for (std::int32_t i = 0; i < nombre; ++i) {
    if (!LireOctets(flux, tampon.data(), taille)) return false;
    a.Numero = static_cast<std::int32_t>(OctetsFichier::Lire32(tampon.data()));
    a.Bloc1.fill(0);
    a.Bloc2.fill(0);
    const std::uint8_t* b1 = tampon.data() + 4;
    if (ancienneDisposition) {
      const std::uint8_t* b2 = b1 + 500;
      std::memcpy(a.Bloc1.data(), b1, 139);
      std::memcpy(a.Bloc1.data() + 339, b1 + 139, 51);
      std::memcpy(a.Bloc1.data() + 590, b1 + 190, 310);
      std::memcpy(a.Bloc2.data(), b2, 500);
    } else {
      std::memcpy(a.Bloc1.data(), b1, 1000);
      std::memcpy(a.Bloc2.data(), b1 + 1000, 1000);
    }
    // Records of those prints, before 10.0.5.0, held another layout.
    if (sansImpressionsRetirees &&
        (a.Numero == 822 || a.Numero == 824 || a.Numero == 832 || a.Numero == 834))
      continue;
    *TableParametres = a;
    // A print number met twice keeps its first record.
    Xi::Inserer(TableParametres);
  }
  return true;
}

bool LireBlocBrut(TBloc b, std::istream* flux, const TypeVersion& version) {
  const TBlocBrut d = DescriptionBrute(b);
  std::vector<std::uint8_t>& o = octetsBruts[Rang(b)];
  o.assign(d.Taille, 0);
  if (!flux) return true;
  if (!Nulle(d.Depuis) && Version::EstAnterieure(version, d.Depuis, 4)) return true;
  if (!Nulle(d.Jusquau) && !Version::EstAnterieure(version, d.Jusquau, 4)) return true;
  const std::uint32_t n =
      !Nulle(d.CourtAvant) && Version::EstAnterieure(version, d.CourtAvant, 4) ? d.TailleCourte
                                                                             : d.Taille;
  if (!LireOctets(*flux, o.data(), n)) {
    std::fill(o.begin(), o.end(), 0);
    return false;
  }
  return true;
}

bool EcrireBlocBrut(TBloc b, std::ostream* flux) {
  if (!flux) return true;
  const std::vector<std::uint8_t>& o = octetsBruts[Rang(b)];
  flux->write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
  return static_cast<bool>(*flux);
}

TRoutinesBloc RoutinesEmploisDuTemps() {
  return {[](std::istream* f, const TypeVersion& v) { return WinPParm::LireParametresImpression(f, v); },
          [](std::ostream* f) { return WinPParm::EcrireParametresImpression(f); },
          [](bool z) { WinPParm::InitialiserParametresImpression(z); }};
}

TRoutinesBloc RoutinesTable() {
  return {[](std::istream* f, const TypeVersion& v) { return LireTable(f, v); },
          [](std::ostream* f) { return EcrireTable(f); }, [](bool) { CreerTableParametres(); }};
}

constexpr TBloc BlocsImpression[] = {
    TBloc::EmploisDuTemps,     TBloc::Plannings,         TBloc::PlanningsSpeciaux,
    TBloc::EmploisDuTempsSpeciaux, TBloc::PlanningsConseils, TBloc::TableDesParametres,
    TBloc::VoeuxProfesseurs,   TBloc::VoeuxParents,      TBloc::PlanningsPoles,
    TBloc::PlanningsAbsences,  TBloc::EmploisDuTempsActualises};
constexpr TBloc BlocsPublication[] = {TBloc::PublicationEmploisDuTemps,
                                      TBloc::PublicationActualises, TBloc::PublicationConseils};

template <std::size_t N>
bool LireSection(const TBloc (&blocs)[N], std::istream* flux, const TypeVersion& version) {
  bool lu = true;
  for (TBloc b : blocs) {
    const TRoutinesBloc& r = routines[Rang(b)];
    if (lu && flux && r.Lire && r.Lire(flux, version)) continue;
    // Not read: with no stream at all the block is only cleared.
    if (flux) lu = false;
    if (r.Reinitialiser) r.Reinitialiser(flux == nullptr);
  }
  return lu;
}

template <std::size_t N>
void ReinitialiserSection(const TBloc (&blocs)[N], bool zerosSeulement) {
  for (TBloc b : blocs)
    if (const auto& r = routines[Rang(b)].Reinitialiser) r(zerosSeulement);
}

template <std::size_t N>
bool EcrireSection(const TBloc (&blocs)[N], std::ostream* flux) {
  for (TBloc b : blocs) {
    const TRoutinesBloc& r = routines[Rang(b)];
    if (r.Ecrire && !r.Ecrire(flux)) return false;
  }
  return true;
}

}  // namespace

TRoutinesBloc RoutinesBlocBrut(TBloc b) {
  TRoutinesBloc r;
  r.Lire = [b](std::istream* f, const TypeVersion& v) { return LireBlocBrut(b, f, v); };
  if (DescriptionBrute(b).Ecrit) r.Ecrire = [b](std::ostream* f) { return EcrireBlocBrut(b, f); };
  r.Reinitialiser = [b](bool) { octetsBruts[Rang(b)].assign(DescriptionBrute(b).Taille, 0); };
  return r;
}

const std::vector<std::uint8_t>& OctetsBloc(TBloc b) {
  // The blocks whose owner is built: their bytes as the owner writes them.
  std::vector<std::uint8_t>& o = octetsBruts[Rang(b)];
  if (b == TBloc::PlanningsPoles) o = ParametresPlanningsPole::Octets();
  if (b == TBloc::PlanningsAbsences) o = ParametresPlanningAbsences::Octets();
  if (b == TBloc::EmploisDuTempsSpeciaux) o = ParametresClassesLibres::Octets();
  if (b == TBloc::PlanningsConseils) o = ParametresConseilsPlannings::Octets();
  return o;
}

void DefinirBloc(TBloc bloc, TRoutinesBloc r) { routines[Rang(bloc)] = std::move(r); }

void ReinitialiserParametresImpression() {
  // The timetable window, the planning, special plannings, special
  // timetables and council plannings, then the absence and pole plannings.
  for (TBloc b : {TBloc::EmploisDuTemps, TBloc::Plannings, TBloc::PlanningsSpeciaux,
                  TBloc::EmploisDuTempsSpeciaux, TBloc::PlanningsConseils,
                  TBloc::PlanningsAbsences, TBloc::PlanningsPoles})
    if (const auto& r = routines[Rang(b)].Reinitialiser) r(false);
}

void ReinitialiserParametresPublication(bool zerosSeulement) {
  ReinitialiserSection(BlocsPublication, zerosSeulement);
}

bool LireParametresImpression(std::istream* flux, const TypeVersion& version) {
  return LireSection(BlocsImpression, flux, version);
}

bool EcrireParametresImpression(std::ostream* flux) { return EcrireSection(BlocsImpression, flux); }

bool LireParametresPublication(std::istream* flux, const TypeVersion& version) {
  return LireSection(BlocsPublication, flux, version);
}

bool EcrireParametresPublication(std::ostream* flux) {
  return EcrireSection(BlocsPublication, flux);
}

bool LireTable(std::istream* flux, const TypeVersion& version) {
  CreerTableParametres();
  if (!flux) return true;
  const bool ancienne = Version::EstAnterieure(version, {12, 0, 0, 0});
  std::int32_t nombre = 0;
  if (!LireNombre(*flux, ancienne ? 1004 : TailleArticleParametres, nombre) ||
      !LireArticles(*flux, nombre, ancienne, Version::EstAnterieure(version, {10, 0, 5, 0}))) {
    CreerTableParametres();
    return false;
  }
  return true;
}

bool EcrireTable(std::ostream* flux) {
  if (!flux) return true;
  std::uint8_t b[4];
  OctetsFichier::Ecrire32(b, Xi::NombreArticles(TableParametres));
  flux->write(reinterpret_cast<const char*>(b), 4);
  if (TableParametres) {
    std::array<std::uint8_t, TailleArticleParametres> tampon{};
    for (Xi::TCurseurXi c(TableParametres, 1); c.Suivant();) {
      const auto& a = *static_cast<const TArticleParametres*>(c.Article());
      OctetsFichier::Ecrire32(tampon.data(), static_cast<std::uint32_t>(a.Numero));
      std::memcpy(tampon.data() + 4, a.Bloc1.data(), 1000);
      std::memcpy(tampon.data() + 1004, a.Bloc2.data(), 1000);
      flux->write(reinterpret_cast<const char*>(tampon.data()), TailleArticleParametres);
    }
  }
  return static_cast<bool>(*flux);
}

bool LireTableParametresImp(std::istream& flux, const TypeVersion& version) {
  CreerTableParametres();
  if (Version::EstAnterieure(version, {8, 5})) return true;
  std::int32_t nombre = 0;
  std::uint8_t b[4];
  bool ok = LireOctets(flux, b, 4);
  if (ok) {
    nombre = static_cast<std::int32_t>(OctetsFichier::Lire32(b));
    ok = LireOctets(flux, b, 4) && OctetsFichier::Lire32(b) == TailleArticleParametres &&
         nombre >= 0;
  }
  if (ok)
    if (const auto reste = FIO::OctetsRestants(flux))
      ok = static_cast<std::uint64_t>(nombre) * TailleArticleParametres <= *reste;
  ok = ok && LireArticles(flux, nombre, false, Version::EstAnterieure(version, {10, 0, 5, 0}));
  if (!ok) CreerTableParametres();
  return ok;
}

// ---------------------------------------------------------------------------
// The print-window loop

TServices ServicesParDefaut() {
  TServices s;
  // The preview asked to print: the same run again, on the printer, at no
  // zoom (the web pages keep their own destination).
  s.DirigerVersImprimante = [] {
    TZemCanvasDestination& d = ZemCanvasDestination();
    if (!WinPrUtl::ModeHTML) d.SetSurImprimante(true);
    d.SetAvecZoom(false);
  };
  return s;
}

void ExecuterBoucle(const TBoucle& boucle, std::int32_t tag) {
  if (!boucle.Fenetre) return;
  if (boucle.ParametresIncorrects && boucle.ParametresIncorrects() && boucle.Reinitialiser)
    boucle.Reinitialiser(false);
  if (Services.ChoisirDonneesAImprimer) Services.ChoisirDonneesAImprimer();
  if (Services.DefinirZoom) Services.DefinirZoom(100);
  NombreExemplaires = 1;
  // Only the pages published by this loop open the supervision window.
  WinPrUtl::GenerationHTML = false;
  // Copied: the run may change what the screens installed.
  const TFenetreEtExecution fenetre = boucle.Fenetre;
  bool fin = false;
  while (!fin) {
    std::unique_ptr<TFenetreImpression> w = fenetre.Creer();
    if (!w) break;
    w->DefinirTag(tag);
    std::int32_t resultat = mrNone;
    const std::string erreur = boucle.TexteErreurAvant ? w->TexteErreur() : std::string();
    if (!erreur.empty()) {
      Informer(erreur, Traduction::Traduire("WinImpressionImpressionImpossible"));
      resultat = mrNo;
    } else {
      resultat = w->MontrerModal();
    }
    if (resultat == mrYes) {
      if (Services.OuvrirApercu) Services.OuvrirApercu();
      // A preview closed by the user during an earlier run must not stop
      // this one, nor an old request to print start it again.
      WinPrUtl::ContinuerApercu = true;
      WinPrUtl::LancerImpressionDemandee = false;
      fenetre.Executer();
      if (WinPrUtl::LancerImpressionDemandee) {
        if (Services.DirigerVersImprimante) Services.DirigerVersImprimante();
        WinPrUtl::ContinuerApercu = true;
        WinPrUtl::LancerImpressionDemandee = false;
        fenetre.Executer();
        fin = true;
      }
      if (Services.FermerApercu) Services.FermerApercu();
    } else if (resultat == mrOk) {
      fenetre.Executer();
      fin = true;
    } else {
      fin = true;
    }
    w.reset();
    if (boucle.ApresPassage) boucle.ApresPassage();
  }
  if (WinPrUtl::GenerationHTML && Services.OuvrirSupervisionPages)
    Services.OuvrirSupervisionPages();
}

// ---------------------------------------------------------------------------
// The timetable prints

namespace {

// The resource kind of the current tab: 0 teacher, 1 group, 2 class, 3 part
// of class, 4 room.
std::uint8_t GenreRessource() { return WinAffichage::GenreRessourceAffichee; }

constexpr std::uint8_t GenreListeCours = 7;
constexpr std::uint8_t GenreListeEleves = 4;
constexpr std::uint8_t GroupeAbsences = 6;

// The timetable print kind from the current display; false when the
// courses' display shows no timetable to print.
bool ChoisirGenreImpression() {
  std::uint8_t& g = WinPParm::GenreImpressionCourant;
  if (WinAffichage::GenreListeCourante() == GenreListeCours &&
      WinAffichage::AffichageCourantOnglet("ZEM", "COURS") == 3) {
    if (!Services.GrilleZoomAvecEmploiDuTemps || !Services.GrilleZoomAvecEmploiDuTemps()) {
      Informer(Traduction::Traduire("WinImpressionAucunEmploiDTemps"));
      return false;
    }
    g = 3;
  }
  if (WinAffichage::GroupeDeTravailCourant == GroupeAbsences && WinAffichage::OngletCourant == 1 &&
      WinAffichage::AffichageCourantOnglet("ABS", "CLA") == 3)
    g = 2;
  switch (GenreRessource()) {
    case 0: g = 0; break;
    case 1: g = 1; break;
    case 2: g = 2; break;
    case 4: g = 3; break;
    default: break;  // a part of class keeps the kind set before
  }
  // The students' tab names no resource kind of its own (it keeps the one of
  // the tab shown before), yet each student is printed over his class's grid
  // and the window shows the classes' choices: the classes' settings.
  if (WinAffichage::GenreListeCourante() == GenreListeEleves) g = 2;
  return true;
}

}  // namespace

std::int32_t TagPublication(std::int32_t tag) {
  if (tag != 0) return tag;
  switch (GenreRessource()) {
    case 0: return 11;
    case 2: return 13;
    case 4: return 14;
    default: return 0;
  }
}

void ImprimerEmploisDuTemps(std::int32_t tag) {
  WinPrUtl::RegenerationWeb = false;
  WinPrUtl::SemaineActualisee = false;
  if (!ChoisirGenreImpression()) return;
  const bool publication = WinPrUtl::ModeHTML;
  // Both settings are checked, whichever window opens.
  if (WinPParm::ParametresImpressionIncorrects()) WinPParm::InitialiserParametresImpression(false);
  TBoucle b;
  if (publication) {
    b.Fenetre = FenetresDe(&ImprimerEmploisDuTemps).Publication;
    b.ParametresIncorrects = ValiditePublicationEmploisDuTemps.Incorrects;
    b.Reinitialiser = ValiditePublicationEmploisDuTemps.Reinitialiser;
    ExecuterBoucle(b, TagPublication(tag));
  } else {
    if (ValiditePublicationEmploisDuTemps.Incorrects &&
        ValiditePublicationEmploisDuTemps.Incorrects() &&
        ValiditePublicationEmploisDuTemps.Reinitialiser)
      ValiditePublicationEmploisDuTemps.Reinitialiser(false);
    b.Fenetre = FenetresDe(&ImprimerEmploisDuTemps).Impression;
    ExecuterBoucle(b, tag);
  }
}

void DefinirFenetre(TProcedureImpression procedure, TFenetreEtExecution impression,
                    TFenetreEtExecution publication) {
  TFenetres& f = FenetresDe(procedure);
  f.Impression = std::move(impression);
  // A print window given alone keeps the publication window given before.
  if (publication || !f.Impression) f.Publication = std::move(publication);
  if (f.Impression && definition) EnregistrerProcedures(*definition);
}

void DefinirFenetrePublication(TProcedureImpression procedure, TFenetreEtExecution publication) {
  FenetresDe(procedure).Publication = std::move(publication);
}

void DefinirFenetreEmploisDuTemps(TFenetreEtExecution impression,
                                  TFenetreEtExecution publication) {
  DefinirFenetre(&ImprimerEmploisDuTemps, std::move(impression), std::move(publication));
}

void DefinirFenetreRegeneration(TFenetreEtExecution fenetre) {
  DefinirFenetre(&RegenererPage, std::move(fenetre));
}

void PreparerRegeneration(std::uint8_t genre) {
  struct TPreparation {
    std::uint8_t Impression, Liste, Ressource;
  };
  static constexpr TPreparation Preparations[] = {{0, 1, 0}, {2, 2, 2}, {3, 5, 4}, {2, 3, 2}};
  if (genre >= std::size(Preparations)) return;
  const TPreparation& p = Preparations[genre];
  WinPParm::GenreImpressionCourant = p.Impression;
  WinAffichage::TypeListeAffichee = p.Liste;
  WinAffichage::GenreRessourceAffichee = p.Ressource;
}

void RegenererPage(std::int32_t tag) {
  const std::optional<std::uint8_t> genre =
      Services.GenreARegenerer ? Services.GenreARegenerer() : std::nullopt;
  // Nothing to draw again opens nothing; the council sessions' pages are
  // their window's.
  if (!genre || *genre > 4) return;
  if (*genre == 4) {
    if (Services.RegenererSessionPublication) Services.RegenererSessionPublication(tag);
    return;
  }
  const TFenetreEtExecution fenetre = FenetresDe(&RegenererPage).Impression;
  if (!fenetre) return;
  TGarde<bool> regeneration(WinPrUtl::RegenerationWeb, true);
  TGarde<std::uint8_t> liste(WinAffichage::TypeListeAffichee, WinAffichage::TypeListeAffichee);
  TGarde<std::uint8_t> ressource(WinAffichage::GenreRessourceAffichee,
                                 WinAffichage::GenreRessourceAffichee);
  TGarde<std::uint8_t> impression(WinPParm::GenreImpressionCourant,
                                  WinPParm::GenreImpressionCourant);
  PreparerRegeneration(*genre);
  if (ValiditePublicationEmploisDuTemps.Incorrects &&
      ValiditePublicationEmploisDuTemps.Incorrects() &&
      ValiditePublicationEmploisDuTemps.Reinitialiser)
    ValiditePublicationEmploisDuTemps.Reinitialiser(false);
  NombreExemplaires = 1;
  std::unique_ptr<TFenetreImpression> w = fenetre.Creer();
  if (!w) return;
  w->DefinirTag(tag);
  if (w->MontrerModal() == mrOk) fenetre.Executer();
}

// ---------------------------------------------------------------------------
// The actualised timetables and the absence plannings

void ImprimerEmploisDuTempsActualises(std::int32_t tag) {
  // The actualised mode holds for the stay of the window only.
  TGarde<bool> actualise(WinPrUtl::SemaineActualisee, true);
  WinPrUtl::RegenerationWeb = false;
  std::uint8_t& g = WinPParm::GenreImpressionCourant;
  switch (GenreRessource()) {
    case 0: g = 0; break;
    case 1: g = 1; break;
    case 2: g = 2; break;
    case 4: g = 3; break;
    default: break;
  }
  // Each student is printed over his class's grid, as in the timetable
  // print: the classes' slot.
  if (WinAffichage::GenreListeCourante() == GenreListeEleves) g = 2;
  const bool publication = WinPrUtl::ModeHTML;
  const TFenetres& f = FenetresDe(&ImprimerEmploisDuTempsActualises);
  TBoucle b;
  b.Fenetre = publication ? f.Publication : f.Impression;
  if (publication) {
    b.ParametresIncorrects = ValiditePublicationActualises.Incorrects;
    b.Reinitialiser = ValiditePublicationActualises.Reinitialiser;
  }
  ExecuterBoucle(b, publication ? TagPublication(tag) : tag);
}

void ImprimerPlanningsAbsences(std::int32_t tag) {
  TBoucle b;
  b.Fenetre = FenetresDe(&ImprimerPlanningsAbsences).Impression;
  b.ParametresIncorrects = [] { return ParametresPlAbsIncorrects(); };
  b.Reinitialiser = [](bool z) {
    if (const auto& r = routines[Rang(TBloc::PlanningsAbsences)].Reinitialiser) r(z);
  };
  ExecuterBoucle(b, tag);
}

// ---------------------------------------------------------------------------
// The plannings

void ImprimerPlannings(std::int32_t tag) {
  namespace P = ParametresPlannings;
  // The kind follows the display printed: the courses' planning shows
  // resources of several kinds, the general planning.
  switch (tag) {
    case 11: P::GenrePlanning = 0; break;
    case 13: P::GenrePlanning = 1; break;
    case 14: P::GenrePlanning = 2; break;
    case 23: P::GenrePlanning = 3; break;
    default: break;
  }
  TBoucle b;
  b.Fenetre = FenetresDe(&ImprimerPlannings).Impression;
  if (!b.Fenetre) return;
  // Checked here rather than by the loop, so that the default day is chosen
  // on settings already corrected, once per request.
  if (P::ParametresPlanningsIncorrects()) P::InitialiserParametresPlannings(false);
  // Without the display's word, its first worked day, the one it opens on.
  P::CocherJourAffiche(P::Services.IndexJourAffiche ? P::Services.IndexJourAffiche() : 0);
  ExecuterBoucle(b, tag);
}

void ImprimerPlanningsPoles(std::int32_t tag) {
  namespace PO = ParametresPlanningsPole;
  TBoucle b;
  b.Fenetre = FenetresEnService(&ImprimerPlanningsPoles).Impression;
  if (!b.Fenetre) return;
  ParametresPlannings::GenrePlanning = 0;
  if (ParametresPoleIncorrects()) PO::ParametresParDefaut(false);
  PO::CompleterJours();
  // The pole the display shows, for the whole stay: the run's rows are its
  // teachers and its titles name it.
  TGarde<bool> planningPole(WinPrPla::PlanningPole, true);
  TGarde<std::uint32_t> pole(WinPrPla::PoleImprime, WinPoleDisciplinaire::PoleDisciplinaireSelectionne);
  // For the stay, the pole settings stand in the planning settings' place;
  // whatever ends it, the planning settings come back as they were and the
  // pole settings keep what the window changed.
  PO::SauvegarderParametresPartages();
  PO::AppliquerParametres();
  struct TRestauration {
    ~TRestauration() { PO::RestaurerParametresPartages(); }
  } restauration;
  ExecuterBoucle(b, tag);
}

// ---------------------------------------------------------------------------
// The free-classes display

void ImprimerClassesSansCours(std::int32_t tag) {
  const std::optional<ImpressionsClassesLibres::TAffichage> a =
      ImpressionsClassesLibres::AffichageCourant();
  if (!a) return;
  if (!a->AvecNomClasse) {
    ImprimerEmploisDuTempsPermanence(tag);
    return;
  }
  namespace SP = ParametresPlanningsParticuliers;
  TBoucle b;
  b.Fenetre = FenetresDe(&ImprimerClassesSansCours).Impression;
  b.ParametresIncorrects = [] { return SP::ParametresPlanningsParticuliersIncorrects(); };
  b.Reinitialiser = [](bool z) { SP::InitialiserParametres(z); };
  b.TexteErreurAvant = true;
  ExecuterBoucle(b, tag);
}

void ImprimerEmploisDuTempsPermanence(std::int32_t tag) {
  TBoucle b;
  b.Fenetre = FenetresDe(&ImprimerEmploisDuTempsPermanence).Impression;
  b.ParametresIncorrects = [] { return ParametresSp1Incorrects(); };
  b.Reinitialiser = [](bool z) { ParametresClassesLibres::InitialiserParametresClassesLibres(z); };
  b.TexteErreurAvant = true;
  ExecuterBoucle(b, tag);
}

// ---------------------------------------------------------------------------
// The council plannings

void ImprimerPlanningsConseils(std::int32_t tag) {
  namespace C = ParametresConseilsPlannings;
  WinPrUtl::RegenerationWeb = false;
  const bool publication = WinPrUtl::ModeHTML;
  const TFenetres& f = FenetresDe(&ImprimerPlanningsConseils);
  TBoucle b;
  b.Fenetre = publication ? f.Publication : f.Impression;
  if (!b.Fenetre) return;
  const std::uint32_t session = WinAffSessionConseil::SessionCourante();
  if (session == 0 || !WinSessionConseil::Unite().Handle() ||
      !WinSessionConseil::ExisteSessionConseil(session)) {
    Informer(Traduction::Traduire("WinPrZemAucuneDonnee"));
    return;
  }
  // Checked here rather than by the loop: the session's dates and hours go
  // into settings already corrected, once per request.
  if (publication) {
    const TValidite& v = ValiditePublicationConseils;
    if (v.Incorrects && v.Incorrects() && v.Reinitialiser) v.Reinitialiser(false);
    if (Services.ReprendreSessionPublication) Services.ReprendreSessionPublication(session);
  } else {
    if (ParametresCPlIncorrects()) C::InitialiserParametresConseilsPlannings(false);
    C::ReprendreSession(session);
  }
  ExecuterBoucle(b, tag);
}

// ---------------------------------------------------------------------------
// The validity tests

namespace {

std::int32_t Entier(std::span<const std::uint8_t> b, std::size_t o) {
  return static_cast<std::int32_t>(OctetsFichier::Lire32(b.data() + o));
}
double Date(std::span<const std::uint8_t> b, std::size_t o) {
  const std::uint64_t bits = OctetsFichier::Lire64(b.data() + o);
  double d = 0;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}
bool Hors(std::int32_t v, std::int32_t min, std::int32_t max) { return v < min || v > max; }

// The first and last printed place of a day, and day of the week: inside
// the base's week and in order.
bool PlacesEtJoursHors(std::span<const std::uint8_t> b, std::size_t jourDebut, std::size_t jourFin,
                       std::size_t heureDebut, std::size_t heureFin) {
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  const std::int32_t hd = Entier(b, heureDebut), hf = Entier(b, heureFin);
  const std::int32_t jd = Entier(b, jourDebut), jf = Entier(b, jourFin);
  return Hors(hd, 0, g.PlacesParJour - 1) || Hors(hf, 0, g.PlacesParJour - 1) || hf < hd ||
         Hors(jd, 1, g.NombreJours) || Hors(jf, 1, g.NombreJours) || jf < jd;
}

// A wished size and its minimum, both 1 to 20, the wished one not below.
bool TaillesHors(std::span<const std::uint8_t> b, std::size_t souhaitee, std::size_t minimale) {
  const std::int32_t s = Entier(b, souhaitee), m = Entier(b, minimale);
  return Hors(s, 1, 20) || Hors(m, 1, 20) || s < m;
}

// The four margins, `pas` bytes apart: one of `limite` mm or more.
bool MargesHors(std::span<const std::uint8_t> b, std::size_t premiere, std::size_t pas,
                std::int32_t limite) {
  for (std::size_t i = 0; i < 4; ++i)
    if (Entier(b, premiere + i * pas) >= limite) return true;
  return false;
}

// The fields of a planning's layout that the planning drawing divides by,
// or lays out grids with: resources per grid, row titles' width, divisor
// 1 to 199, grids across and down 1 to 7.
bool DiviseursHors(std::span<const std::uint8_t> b, std::size_t ressources, std::size_t titres,
                   std::size_t diviseur, std::size_t nombreX, std::size_t nombreY) {
  return Hors(Entier(b, ressources), 1, 199) || Hors(Entier(b, titres), 1, 199) ||
         Hors(Entier(b, diviseur), 1, 199) || Hors(Entier(b, nombreX), 1, 7) ||
         Hors(Entier(b, nombreY), 1, 7);
}

}  // namespace

bool ParametresSp1Incorrects(std::span<const std::uint8_t> b) {
  // The bytes read as the free classes' window reads them, checked by its
  // own test.
  TypeParametresClassesLibres p;
  return !ParametresClassesLibres::Decoder(b, p) ||
         ParametresClassesLibres::ParametresClassesLibresIncorrects(p);
}

bool ParametresPoleIncorrects(std::span<const std::uint8_t> b) {
  if (b.size() < 3676) return true;
  // The teachers', classes' and rooms' slots, 4 bytes apart.
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t d = 4 * k;
    if (PlacesEtJoursHors(b, 280 + d, 296 + d, 312 + d, 328 + d) || TaillesHors(b, 344 + d, 392 + d) ||
        TaillesHors(b, 408 + d, 424 + d) || Hors(Entier(b, 184 + d), 1, 6) ||
        Hors(Entier(b, 376 + d), 1, 20) || MargesHors(b, 200 + d, 16, 251) ||
        DiviseursHors(b, 456 + d, 360 + d, 440 + d, 152 + d, 168 + d))
      return true;
  }
  return false;
}

bool ParametresPlAbsIncorrects(std::span<const std::uint8_t> b) {
  if (b.size() < 908) return true;
  return Hors(Entier(b, 80), 1, 20) || MargesHors(b, 44, 4, 251) ||
         PlacesEtJoursHors(b, 64, 68, 72, 76) || DiviseursHors(b, 108, 84, 104, 32, 36);
}

bool ParametresCPlIncorrects(std::span<const std::uint8_t> b) {
  if (b.size() < 864) return true;
  return TaillesHors(b, 44, 52) || TaillesHors(b, 56, 60) || Entier(b, 16) != 1 ||
         Hors(Entier(b, 68), 1, 199) || Hors(Entier(b, 48), 1, 199) ||
         Hors(Entier(b, 64), 1, 199) || MargesHors(b, 20, 4, 256) ||
         Entier(b, 40) < Entier(b, 36) || Date(b, 856) < Date(b, 848);
}

bool ParametresSp1Incorrects() { return ParametresClassesLibres::ParametresClassesLibresIncorrects(); }
bool ParametresPoleIncorrects() { return ParametresPoleIncorrects(OctetsBloc(TBloc::PlanningsPoles)); }
bool ParametresPlAbsIncorrects() { return ParametresPlAbsIncorrects(OctetsBloc(TBloc::PlanningsAbsences)); }
bool ParametresCPlIncorrects() { return ParametresCPlIncorrects(OctetsBloc(TBloc::PlanningsConseils)); }

// ---------------------------------------------------------------------------
// The module

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("WinImpression::Services", "zem_print_plannings", Services,
                     {
                         ZEM_CROCHET_PROVISOIRE(TServices, ChoisirDonneesAImprimer),
                         ZEM_CROCHET_PROVISOIRE(TServices, OuvrirApercu),
                         ZEM_CROCHET_PROVISOIRE(TServices, FermerApercu),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, DirigerVersImprimante),
                         ZEM_CROCHET_PROVISOIRE(TServices, DefinirZoom),
                         ZEM_CROCHET(TServices, OuvrirSupervisionPages, "FicHTML"),
                         ZEM_CROCHET_PROVISOIRE(TServices, GrilleZoomAvecEmploiDuTemps),
                         ZEM_CROCHET(TServices, GenreARegenerer, "FicHTML"),
                         ZEM_CROCHET(TServices, ReprendreSessionPublication, "FicPrCplHTML"),
                         ZEM_CROCHET(TServices, RegenererSessionPublication, "FicPrCplHTML"),
                     });
  Services = ServicesParDefaut();
  DonneesAImprimer = 2;
  NombreExemplaires = 1;
  CreerTableParametres();
  for (std::size_t i = 0; i < NombreBlocs; ++i) {
    const auto b = static_cast<TBloc>(i);
    routines[i] = RoutinesBlocBrut(b);
    octetsBruts[i].assign(DescriptionBrute(b).Taille, 0);
  }
  routines[Rang(TBloc::EmploisDuTemps)] = RoutinesEmploisDuTemps();
  routines[Rang(TBloc::TableDesParametres)] = RoutinesTable();
  routines[Rang(TBloc::Plannings)] = {
      [](std::istream* f, const TypeVersion& v) {
        return ParametresPlannings::LireParametresPlannings(f, v);
      },
      [](std::ostream* f) { return ParametresPlannings::EcrireParametresPlannings(f); },
      [](bool z) { ParametresPlannings::InitialiserParametresPlannings(z); }};
  // The pole and absence planning settings live for the whole run: zeros
  // until a base's settings file or the defaults give them values.
  ParametresPlanningsPole::Initialiser();
  ParametresPlanningAbsences::Initialiser();
  routines[Rang(TBloc::PlanningsPoles)] = {
      [](std::istream* f, const TypeVersion& v) { return ParametresPlanningsPole::LireParametres(f, v); },
      [](std::ostream* f) { return ParametresPlanningsPole::EcrireParametres(f); },
      [](bool z) { ParametresPlanningsPole::ParametresParDefaut(z); }};
  // The council plannings' settings, which their print window edits.
  DefinirBloc(TBloc::PlanningsConseils,
              {[](std::istream* f, const TypeVersion&) {
                 return ParametresConseilsPlannings::LireParametresConseilsPlannings(f);
               },
               [](std::ostream* f) {
                 return ParametresConseilsPlannings::EcrireParametresConseilsPlannings(f);
               },
               [](bool z) { ParametresConseilsPlannings::InitialiserParametresConseilsPlannings(z); }});
  routines[Rang(TBloc::PlanningsAbsences)] = {
      [](std::istream* f, const TypeVersion& v) {
        return ParametresPlanningAbsences::LireParametres(f, v);
      },
      [](std::ostream* f) { return ParametresPlanningAbsences::EcrireParametres(f); },
      [](bool z) { ParametresPlanningAbsences::ParametresParDefaut(z); }};
  // The free classes' and special plannings' settings, edited by their
  // windows and read by their prints.
  DefinirBloc(TBloc::EmploisDuTempsSpeciaux,
              {[](std::istream* f, const TypeVersion&) {
                 return ParametresClassesLibres::LireParametresClassesLibres(f);
               },
               [](std::ostream* f) { return ParametresClassesLibres::EcrireParametresClassesLibres(f); },
               [](bool z) { ParametresClassesLibres::InitialiserParametresClassesLibres(z); }});
  DefinirBloc(TBloc::PlanningsSpeciaux,
              {[](std::istream* f, const TypeVersion& v) {
                 return ParametresPlanningsParticuliers::LireParametres(f, v);
               },
               [](std::ostream* f) { return ParametresPlanningsParticuliers::EcrireParametres(f); },
               [](bool z) { ParametresPlanningsParticuliers::InitialiserParametres(z); }});
  namespace U = WinParametreUtilisateur;
  // A section not read: every block reset, only cleared when the base has
  // no settings file.
  U::DefinirSection(U::TSection::Impressions1,
                    {[](std::istream& f) { return LireParametresImpression(&f, U::VersionLue()); },
                     [](std::ostream& f) { return EcrireParametresImpression(&f); },
                     [] { ReinitialiserSection(BlocsImpression, U::LectureSansFlux()); }});
  U::DefinirSection(U::TSection::Impressions2,
                    {[](std::istream& f) { return LireParametresPublication(&f, U::VersionLue()); },
                     [](std::ostream& f) { return EcrireParametresPublication(&f); },
                     [] { ReinitialiserSection(BlocsPublication, U::LectureSansFlux()); }});
  definition = std::make_unique<TDefinitionImpression>();
  definition->EnregistrerTout();
  // An old base's print settings file: the table read by the reader of
  // its blocks; its defaults, those of every print window and the table,
  // with the list prints' columns and the lists' sorts.
  ParametresImpressionAnciens::Services.LireTableParametres = &LireTableParametresImp;
  WinOldFichier::Services.InitialiserImpression = [] {
    WinColon::RetablirColonnesImpressionParDefaut();
    WinTri::InitialiserTris();
    ReinitialiserParametresImpression();
    CreerTableParametres();
  };
  // Closing a base or starting a new one: the publication settings, every
  // print window's settings, then the table, in that order.
  WinFichier::Services.ReinitialiserImpressions = [] {
    ReinitialiserParametresPublication(false);
    ReinitialiserParametresImpression();
    CreerTableParametres();
  };
  WinAffichage::Services.AffichageImprimable = [] {
    return definition && definition->ImprimerAffichageActif(true);
  };
}

void Finaliser() {
  WinOldFichier::Services.InitialiserImpression = nullptr;
  ParametresImpressionAnciens::Services.LireTableParametres = nullptr;
  WinAffichage::Services.AffichageImprimable = nullptr;
  WinFichier::Services.ReinitialiserImpressions = nullptr;
  definition.reset();
  for (auto& f : fenetres) f = {};
  ValiditePublicationEmploisDuTemps = {};
  namespace U = WinParametreUtilisateur;
  U::DefinirSection(U::TSection::Impressions1, {});
  U::DefinirSection(U::TSection::Impressions2, {});
  DetruireTableParametres();
  for (auto& o : octetsBruts) o = {};
  for (auto& r : routines) r = {};
}

}  // namespace WinImpression
}  // namespace zem
