/*
 * Builds the two tables behind a discipline: its needs, a tree of levels, subjects and details
 * flattened into one sorted vector, and its teachers' contributions with their totals. Calculer
 * fills a table from the base and keeps its arguments, so that an edit made through the table can
 * write to the base, signal the change and rebuild the same view. Rows are addressed from 1 in
 * display order, so a row number or a pointer to a line holds only until the next sort or rebuild.
 * Planned-class needs are read directly, formation needs through the Services hooks, which
 * Initialiser installs.
 */
#include "forecast/ui/WinDetailBesoin.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/forecast/WinStructurePRV.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/relations/WinStatut.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem {

namespace {

namespace Str = WinStructureClassePrev;
using Traduction::Traduire;
using WinPrevisionTRMD::TexteDureeTRMD;

// The singular words serve twice: after a count ("1 classe") and, with a capital, as the name of a
// class or group that has none of its own ("Classe 2"). In the "%d groupes (%s)" text the number
// must stay before the names, as Texte passes them in that order.
const Traduction::TTexte TextesDetailBesoin[] = {
    {"FicDetailBesoinSansNiveau", "Sans niveau"},
    {"FicDetailBesoinCl", "cl."},
    {"FicDetailBesoinGr", "gr."},
    {"FicDetailBesoinClasse", "classe"},
    {"FicDetailBesoinClasses", "classes"},
    {"FicDetailBesoinGroupe", "groupe"},
    {"FicDetailBesoinGroupes", "groupes"},
    {"FicDetailBesoinGroupesDe", "%d groupes (%s)"},
    {"FicDetailBesoinNouveau", "<Nouveau>"},
};

// Without a subjects file or a subject number the rank is 0, the value that marks a level line;
// Calculer raises it to 1 before the lines are sorted.
std::uint32_t RangBesoin(void* handle, std::uint32_t numero, std::uint32_t index) {
  return handle && numero ? Xi::RangDe(handle, numero, index) : 0;
}

// The order of the lines: levels before their subjects, a subject before its
// details, the larger subjects first within a level and kind.
bool AvantBesoin(const TLigneBesoin& a, const TLigneBesoin& b) {
  // Visible comes first and negated, so the folded details gather at the end of the vector and the
  // shown lines stay contiguous. A level line leads its level by its rank 0. A subject line leads
  // its details because it counts at least one class or group while details leave both counts at
  // 0: -1 sorts before 0. The counts are widened to signed 64 bits before being negated, since
  // negating an unsigned value would wrap.
  return std::make_tuple(-int{a.Visible}, a.Niveau, a.RangMatiere, a.Genre, -std::int64_t{a.NombreClasses},
                         -std::int64_t{a.NombreGroupes}, a.EstGroupe, a.Enseigne, a.Pondere, a.Structure) <
         std::make_tuple(-int{b.Visible}, b.Niveau, b.RangMatiere, b.Genre, -std::int64_t{b.NombreClasses},
                         -std::int64_t{b.NombreGroupes}, b.EstGroupe, b.Enseigne, b.Pondere, b.Structure);
}

// Adds in 64 bits, then holds the result within 32 bits, so a huge total stops at the limit
// instead of changing sign: 2147483600 + 100 gives 2147483647. With a equal to 0 it just brings a
// 64-bit product down to 32 bits.
std::int32_t SommeBesoin(std::int32_t a, std::int64_t b) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} + b, -2147483647 - 1, 2147483647));
}

std::string NomsClassesBesoin(const std::vector<std::uint32_t>& classes) {
  std::string t;
  for (const std::uint32_t c : classes) {
    if (!t.empty()) t += ", ";
    t += WinClassePrev::NomClassePrev(c);
  }
  return t;
}

}  // namespace

// ---- Needs

void TDetailBesoin::Calculer(std::uint32_t discipline, bool parClasse) {
  // Works in three passes: detail lines from the base, then subject and level lines summed from
  // them, then the sort. The unfolded subjects are read from the old lines, so this must happen
  // before the clear.
  discipline_ = discipline;
  parClasse_ = parClasse;
  // The subjects unfolded stay so.
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t>> deplies;
  // The subject is remembered by its record number, not its rank, because a rank follows the order
  // of the labels and can differ at the next calculation.
  for (const TLigneBesoin& l : lignes_)
    if (l.EstDetail() && l.Visible) deplies.emplace_back(l.Niveau, l.Matiere, l.Genre);
  lignes_.clear();
  void* matieres = WinMatiere::Unite().Handle();
  // 1. A line per structure that carries a need.
  if (parClasse) {
    if (Str::Unite().Handle())
      Str::ParcourirStructuresClassePrevDeDiscipline(discipline, [&] {
        const std::uint32_t s = Str::Unite().NumeroCourant();
        const std::int32_t n = Str::NombreStructuresStructureClassePrevCourante();
        if (n == 0 || !Str::StructureClassePrevCouranteAUnService()) return false;
        TLigneBesoin l;
        l.Structure = s;
        l.Niveau = Str::NiveauStructureClassePrev(s);
        l.Matiere = Str::MatiereStructureClassePrev(s);
        l.RangMatiere = RangBesoin(matieres, l.Matiere, WinMatiere::IndexLibelleCode);
        l.Genre = Str::ModaliteDElectionStructureClassePrev(s);
        // The duration is that of one structure, so it is multiplied by the number of structures,
        // in 64 bits to avoid overflow: 90 minutes for 3 structures gives 270. The weighting is
        // then applied to this total, not to the single duration.
        l.Enseigne = SommeBesoin(0, std::int64_t{Str::DureeStructureClassePrev(s)} * n);
        l.Pondere = WinPonderation::AppliquerPonderation(
            l.Enseigne, WinPonderation::ValeurPonderation(Str::PonderationStructureClassePrev(s)));
        // A structure shared by several planned classes counts as a group even when its duration
        // is of the class kind.
        l.EstGroupe = Str::GenreDureeStructureClassePrevCourante() != Str::GenreClasse ||
                      Str::ClassesPrevDeStructure(s).size() > 1;
        l.NombreStructures = static_cast<std::uint32_t>(n);
        lignes_.push_back(std::move(l));
        return false;
      });
  } else if (WinDetailBesoin::Services.ParcourirLiensDiscipline) {
    // Each link stands for a single class or group, so its hours are taken as they come, without
    // multiplying. The hook is tested first, as calling an empty std::function throws; with none
    // installed the table is simply empty.
    WinDetailBesoin::Services.ParcourirLiensDiscipline(discipline, [&](const TBesoinLien& b) {
      TLigneBesoin l;
      // In this mode Structure holds the number of the discipline link, not that of the structure.
      // ModifierDiscipline relies on it, and any use of the field must look at parClasse_ first.
      l.Structure = b.Lien;
      l.Niveau = b.Niveau;
      l.Matiere = b.Matiere;
      l.RangMatiere = RangBesoin(matieres, b.Matiere, WinMatiere::IndexLibelleCode);
      l.Genre = b.Genre;
      l.Enseigne = b.Enseigne;
      l.Pondere = b.Pondere;
      l.EstGroupe = b.EstGroupe;
      l.NombreStructures = 1;
      l.TexteStructure = b.Texte;
      lignes_.push_back(std::move(l));
    });
  }
  // 2. A subject line for every detail line, whatever its hours (a detail
  // without hours must not hide the structures after it), then 3. a level
  // line for every subject line.
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t>, TLigneBesoin> matieresVues;
  // Subject and level lines are gathered in maps and appended only after the loop: adding them to
  // lignes_ while walking it would invalidate the references and count the sums as details.
  std::map<std::uint32_t, TLigneBesoin> niveaux;
  for (TLigneBesoin& d : lignes_) {
    d.Visible = std::find(deplies.begin(), deplies.end(), std::make_tuple(d.Niveau, d.Matiere, d.Genre)) !=
                deplies.end();
    // The first access creates a zeroed line. Its Structure stays 0, which is what makes it a
    // subject line. Example in class mode: a class line of 240 minutes and a group line of 2
    // structures totalling 120 give 360 minutes, 1 class and 2 groups.
    TLigneBesoin& m = matieresVues[{d.Niveau, d.RangMatiere, d.Genre}];
    m.Niveau = d.Niveau;
    // At least 1, because a line with neither structure nor rank would be taken for a level line.
    m.RangMatiere = std::max<std::uint32_t>(d.RangMatiere, 1);
    m.Matiere = d.Matiere;
    m.Genre = d.Genre;
    m.Visible = 1;
    m.Enseigne = SommeBesoin(m.Enseigne, d.Enseigne);
    m.Pondere = SommeBesoin(m.Pondere, d.Pondere);
    if (!d.EstGroupe)
      ++m.NombreClasses;
    else
      m.NombreGroupes += parClasse ? d.NombreStructures : 1;
    // The level adds the details themselves, not the subject lines, so the same hours are not
    // counted twice. Its class and group counts stay 0 and its column 2 stays empty.
    TLigneBesoin& n = niveaux[d.Niveau];
    n.Niveau = d.Niveau;
    n.Visible = 1;
    n.Enseigne = SommeBesoin(n.Enseigne, d.Enseigne);
    n.Pondere = SommeBesoin(n.Pondere, d.Pondere);
  }
  // A detail of a subject without rank sorts under its subject line.
  for (TLigneBesoin& d : lignes_) d.RangMatiere = std::max<std::uint32_t>(d.RangMatiere, 1);
  for (auto& [cle, m] : matieresVues) lignes_.push_back(m);
  for (auto& [cle, n] : niveaux) lignes_.push_back(n);
  Ordonner();
}

void TDetailBesoin::Ordonner() { std::sort(lignes_.begin(), lignes_.end(), &AvantBesoin); }

// The pointers lead into lignes_: Calculer and Basculer make them stale.
std::vector<const TLigneBesoin*> TDetailBesoin::LignesVisibles() const {
  std::vector<const TLigneBesoin*> v;
  for (const TLigneBesoin& l : lignes_)
    if (l.Visible) v.push_back(&l);
  return v;
}

// Only shown lines are counted, so the row number matches the screen. Row 0 or a row past the last
// shown line gives null, which the callers test.
const TLigneBesoin* TDetailBesoin::LigneVisible(std::size_t ligne) const {
  std::size_t i = 0;
  for (const TLigneBesoin& l : lignes_)
    if (l.Visible && ++i == ligne) return &l;
  return nullptr;
}

std::size_t TDetailBesoin::NombreDetails() const {
  return static_cast<std::size_t>(
      std::count_if(lignes_.begin(), lignes_.end(), [](const TLigneBesoin& l) { return l.EstDetail(); }));
}

bool TDetailBesoin::Basculer(std::size_t ligne) {
  const TLigneBesoin* m = LigneVisible(ligne);
  if (!m || !m->EstMatiere()) return false;
  // The key is copied before anything changes, since the sort below moves the lines and m would
  // then point to another one. Ranks can be compared here because the subject line and its details
  // come from the same calculation.
  const auto cle = std::make_tuple(m->Niveau, m->RangMatiere, m->Genre);
  for (TLigneBesoin& l : lignes_)
    if (l.EstDetail() && std::make_tuple(l.Niveau, l.RangMatiere, l.Genre) == cle) l.Visible = !l.Visible;
  // Needed after each change of Visible: it brings newly shown details under their subject and
  // sends folded ones back to the end.
  Ordonner();
  return true;
}

bool TDetailBesoin::ModifierDiscipline(std::size_t ligne, std::uint32_t discipline) {
  const TLigneBesoin* l = LigneVisible(ligne);
  if (!l || !l->EstDetail() || discipline == discipline_ || !WinDiscipline::Unite().Existe(discipline) ||
      WinFichier::EnConsultation())
    return false;
  // The write differs by mode, as Structure is a planned-class structure in one and a link in the
  // other. If it fails, the base is not signalled as modified and the lines stay as they were.
  bool fait = false;
  if (parClasse_) {
    fait = Str::AllerALaStructureClassePrev(l->Structure) &&
           Str::ModifierDisciplineStructureClassePrevCourante(discipline);
  } else if (WinDetailBesoin::Services.ModifierDisciplineLien) {
    fait = WinDetailBesoin::Services.ModifierDisciplineLien(l->Structure, discipline);
  }
  if (!fait) return false;
  WinFichier::SignalerBaseModifiee();
  // The line given away leaves the list, as it no longer belongs to this discipline, and the
  // subjects left unfolded remain so. From here l points to a destroyed line.
  Calculer(discipline_, parClasse_);
  return true;
}

std::string TDetailBesoin::Texte(std::size_t ligne, int colonne) const {
  const TLigneBesoin* l = LigneVisible(ligne);
  if (!l) return {};
  switch (colonne) {
    case 1:
      // Level 0 has its own text in class mode only; in formation mode the label comes from
      // WinNiveau whatever the number.
      if (l->EstNiveau())
        return l->Niveau == 0 && parClasse_ ? Traduire("FicDetailBesoinSansNiveau")
                                            : std::string(WinNiveau::LibelleNiveau(l->Niveau));
      if (l->EstMatiere()) return std::string(WinMatiere::LibelleMatiere(l->Matiere));
      return {};
    case 2:
      if (l->EstMatiere()) {
        const auto nombre = [](std::uint32_t n, const char* un, const char* plusieurs) {
          std::string t = std::to_string(n);
          t += " ";
          t += Traduire(n == 1 ? un : plusieurs);
          return t;
        };
        // Short words when both kinds are present, full words when there is one: 3 classes and 2
        // groups give "3 cl. / 2 gr.", 3 classes alone "3 classes", a single one "1 classe".
        if (l->NombreClasses && l->NombreGroupes) {
          std::string t = std::to_string(l->NombreClasses);
          t += " ";
          t += Traduire("FicDetailBesoinCl");
          t += " / ";
          t += std::to_string(l->NombreGroupes);
          t += " ";
          t += Traduire("FicDetailBesoinGr");
          return t;
        }
        if (l->NombreClasses) return nombre(l->NombreClasses, "FicDetailBesoinClasse", "FicDetailBesoinClasses");
        if (l->NombreGroupes) return nombre(l->NombreGroupes, "FicDetailBesoinGroupe", "FicDetailBesoinGroupes");
        return {};
      }
      if (l->EstDetail()) {
        if (!parClasse_) return l->TexteStructure;
        const std::string noms = NomsClassesBesoin(Str::ClassesPrevDeStructure(l->Structure));
        // Two groups drawn from classes A and B read "2 groupes (A, B)"; a class line shows just
        // the name. The cast gives the %d the signed 32-bit value it is passed as.
        return l->EstGroupe ? Traduction::TraduireFormat("FicDetailBesoinGroupesDe",
                                                         static_cast<std::int32_t>(l->NombreStructures), noms)
                            : noms;
      }
      return {};
    case 3: return TexteDureeTRMD(l->Enseigne);
    case 4: return TexteDureeTRMD(l->Pondere);
    default: return {};
  }
}

// ---- Contributions

void TApportsDiscipline::Calculer(std::uint32_t discipline, bool provisoires) {
  discipline_ = discipline;
  provisoires_ = provisoires;
  Actualiser();
}

// Rebuilds rows and totals for the stored discipline and kind of teacher. Both are emptied before
// the file is tested, so without an open file the table is empty rather than out of date.
void TApportsDiscipline::Actualiser() {
  lignes_.clear();
  totaux_ = {};
  auto& P = WinProfesseur::Unite();
  if (!P.Handle()) return;
  const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  const std::uint32_t parDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  WinProfesseur::ParcourirProfesseursDeDiscipline(discipline_, [&] {
    const std::uint32_t p = P.NumeroCourant();
    const std::uint32_t statut = P.Tampon()->Statut;
    // The undesignated and default teachers are left out of rows and totals alike, whatever their
    // status.
    if (p == nonDesigne || p == parDefaut ||
        !(provisoires_ ? WinStatut::EstStatutProvisoire(statut) : WinStatut::EstStatutDefinitif(statut)))
      return false;
    TLigneApport l;
    l.Professeur = p;
    l.Rang = Xi::RangDe(P.Handle(), p, WinProfesseur::IndexNoms);
    l.Quotite = P.Tampon()->QuotiteService;
    l.AHE = WinProfesseur::AHEProfesseurCourant();
    l.Decharge = WinProfesseur::DechargeProfesseurCourant();
    totaux_.AHE += l.AHE;
    totaux_.Decharge += l.Decharge;
    totaux_.Quotite += l.Quotite;
    // What is counted is what is shown: a quota below the discharge brings
    // nothing rather than taking hours away.
    totaux_.Apport += WinPrevisionTRMD::ApportProfesseur(l.Quotite, l.Decharge);
    lignes_.push_back(l);
    return false;
  });
  std::sort(lignes_.begin(), lignes_.end(),
            [](const TLigneApport& a, const TLigneApport& b) { return a.Rang < b.Rang; });
}

// Rows follow the name order, so a rename or a creation can move them; this finds a teacher again
// after a rebuild.
std::size_t TApportsDiscipline::LigneDeProfesseur(std::uint32_t professeur) const {
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Professeur == professeur) return i + 1;
  return 0;
}

std::string TApportsDiscipline::Texte(std::size_t ligne, int colonne) const {
  if (ligne < 1 || ligne > lignes_.size()) return {};
  const TLigneApport& l = lignes_[ligne - 1];
  switch (colonne) {
    case 1: return WinProfesseur::LibelleProfesseur(l.Professeur, 3);
    case 2: return TexteDureeTRMD(l.AHE);
    case 3: return TexteDureeTRMD(l.Decharge);
    case 4: return TexteDureeTRMD(l.Quotite);
    // Blank when the discharge exceeds the quota, in step with the total, where such a row brings
    // nothing. A quota of 1080 and a discharge of 180 show 900 minutes; equal values show the text
    // of a zero duration.
    case 5: return l.Quotite < l.Decharge ? std::string() : TexteDureeTRMD(std::int64_t{l.Quotite} - l.Decharge);
    default: return {};
  }
}

std::string TApportsDiscipline::TexteTotal(int colonne) const {
  switch (colonne) {
    case 2: return TexteDureeTRMD(totaux_.AHE);
    case 3: return TexteDureeTRMD(totaux_.Decharge);
    case 4: return TexteDureeTRMD(totaux_.Quotite);
    case 5: return TexteDureeTRMD(totaux_.Apport);
    default: return {};
  }
}

namespace {
void TrierProfesseursApresChangement() {
  WinTri::Etat().ProfesseursATrier = true;
  WinTri::TrierProfesseurs(WinTri::Etat().VarianteProfesseurs, false, false);
}

// Another teacher already has that name (case ignored), whatever his first
// name: two rows of the list could not be told apart.
bool NomUtilise(const std::string& nom, std::uint32_t sauf) {
  auto& P = WinProfesseur::Unite();
  TGardePosition garde(P);
  // The walk stops at the first match and its result is the answer. Discipline and status are not
  // looked at, so a name held in another discipline counts as used. The teacher in sauf is
  // skipped, which lets a rename change only the case of a name; a creation passes 0.
  return P.Parcourir(0, [&] {
    return P.NumeroCourant() != sauf && ComparerTexteLocale(P.Tampon()->Nom.vue(), nom, true) == 0;
  });
}

// Strips spaces at both ends, no other blank characters. "  Abc " starts at 2 and ends at 4, so 3
// characters are kept; a text of spaces gives an empty name, which the callers report as NomVide.
std::string NomApport(const std::string& nom) {
  const auto debut = nom.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return nom.substr(debut, nom.find_last_not_of(' ') - debut + 1);
}
}  // namespace

TResultatNom TApportsDiscipline::Renommer(std::size_t ligne, const std::string& texte) {
  if (ligne < 1 || ligne > lignes_.size() || WinFichier::EnConsultation()) return TResultatNom::Refuse;
  const std::string nom = NomApport(texte);
  if (nom.empty()) return TResultatNom::NomVide;
  auto& P = WinProfesseur::Unite();
  const std::uint32_t p = lignes_[ligne - 1].Professeur;
  if (!P.AllerA(p)) return TResultatNom::Refuse;
  // An identical name succeeds at once, without marking the base as modified or sorting again.
  if (nom == P.Tampon()->Nom.vue()) return TResultatNom::Fait;
  if (NomUtilise(nom, p)) return TResultatNom::NomDejaUtilise;
  // The search above walks the same teachers file, so the record is selected again before the
  // write, which acts on the current teacher.
  if (!P.AllerA(p) || !WinProfesseur::ModifierNomProfesseurCourant(nom)) return TResultatNom::Refuse;
  WinFichier::SignalerBaseModifiee();
  TrierProfesseursApresChangement();
  Actualiser();
  return TResultatNom::Fait;
}

TResultatNom TApportsDiscipline::Creer(const std::string& texte) {
  if (!provisoires_ || WinFichier::EnConsultation()) return TResultatNom::Refuse;
  const std::string nom = NomApport(texte);
  if (nom.empty()) return TResultatNom::NomVide;
  if (NomUtilise(nom, 0)) return TResultatNom::NomDejaUtilise;
  if (!WinProfesseur::CreerProfesseur(nom, "")) return TResultatNom::NomDejaUtilise;
  // The creation leaves the new teacher current. The number is kept at once, and the record
  // selected again before each change below, as those act on the current teacher.
  const std::uint32_t p = WinProfesseur::Unite().NumeroCourant();
  WinAffProfesseur::DefinirExtractionProfesseurDe(p, true);
  WinProfesseur::Unite().AllerA(p);
  // The provisional status and the discipline set below are both needed for the new teacher to
  // appear when the rows are rebuilt, since Actualiser filters on them.
  WinProfesseur::ModifierStatutProfesseurCourant(WinStatut::NumeroStatutProvisoireParDefaut());
  WinProfesseur::Unite().AllerA(p);
  WinProfesseur::ModifierDisciplineProfesseurCourant(discipline_);
  WinFichier::SignalerBaseModifiee();
  TrierProfesseursApresChangement();
  Actualiser();
  return TResultatNom::Fait;
}

// Accepts 0 to 5940 minutes, both ends included. A quota under the discharge is accepted too: the
// row then shows no contribution.
bool TApportsDiscipline::ModifierQuotite(std::size_t ligne, std::int32_t minutes) {
  if (ligne < 1 || ligne > lignes_.size() || minutes < 0 || minutes > WinDetailBesoin::QuotiteMaximale ||
      WinFichier::EnConsultation())
    return false;
  if (!WinProfesseur::Unite().AllerA(lignes_[ligne - 1].Professeur) ||
      !WinProfesseur::ModifierQuotiteServiceProfesseurCourant(minutes))
    return false;
  WinFichier::SignalerBaseModifiee();
  TrierProfesseursApresChangement();
  Actualiser();
  return true;
}

bool TApportsDiscipline::Supprimer(std::size_t ligne) {
  if (ligne < 1 || ligne > lignes_.size() || WinFichier::EnConsultation()) return false;
  // A false here also covers a user who declines; the rows and the modified state of the base are
  // then left alone.
  if (!WinProfesseur::Unite().AllerA(lignes_[ligne - 1].Professeur) ||
      !WinAffProfesseur::SupprimerProfesseurCourantAvecConfirmation())
    return false;
  WinFichier::SignalerBaseModifiee();
  TrierProfesseursApresChangement();
  Actualiser();
  return true;
}

namespace WinDetailBesoin {

// This figure enters neither the needs nor the contributions above, so no line is rebuilt. 0 is
// accepted, a negative value refused.
bool ModifierRestitution(std::uint32_t discipline, std::int32_t minutes) {
  if (WinFichier::EnConsultation() || minutes < 0 || !WinDiscipline::Unite().Existe(discipline) ||
      !WinDiscipline::ModifierRestitutionMoyensDiscipline(discipline, minutes))
    return false;
  WinFichier::SignalerBaseModifiee();
  return true;
}

// Modality 1 gives "(S)" and 5 gives "(X)"; 0 or anything above 5 gives an empty text.
std::string MarqueGenre(std::uint8_t genre) {
  static const char* const marques[] = {"(S)", "(O)", "(F)", "(N)", "(X)"};
  return genre >= 1 && genre <= 5 ? marques[genre - 1] : std::string();
}

TServicesDetailBesoin ServicesParDefaut() {
  TServicesDetailBesoin s;
  // Each class or group of a forecast structure taught in the discipline:
  // the structure's level, subject, election modality and duration.
  s.ParcourirLiensDiscipline = [](std::uint32_t discipline, const TActionBesoinLien& action) {
    namespace RD = WinRelationDisciplineStructurePRV;
    auto& L = RD::Unite();
    auto& S = WinStructurePRV::Unite();
    if (!L.Handle() || !S.Handle()) return;
    RD::ParcourirRelationsDisciplineStructurePRVDeLaDiscipline(discipline, [&] {
      // Copied whole, so the fields used further down do not depend on the file's buffer staying
      // on this link.
      const TRelationDisciplineStructurePRV lien = *L.Tampon();
      TStructurePRV x{};
      // A link whose structure cannot be read gives no need, and the walk goes on to the next.
      if (!S.CopierArticle(lien.StructurePRV, &x)) return false;
      TBesoinLien b;
      b.Lien = L.NumeroCourant();
      b.Niveau = x.Niveau;
      b.Matiere = x.Matiere;
      b.Genre = x.Modalite;
      b.Enseigne = SommeBesoin(0, x.DureeMEF);
      b.Pondere = WinPonderation::AppliquerPonderation(
          b.Enseigne, WinPonderation::ValeurPonderation(x.Ponderation));
      b.EstGroupe = lien.GenreStructure == RD::GenreGroupe;
      // A class link takes the name of its class only if that class exists and is not the default
      // one. Other links get the kind and their index, such as "Groupe 1".
      if (!b.EstGroupe && lien.Classe != 0 && lien.Classe != WinClasse::NumeroClasseParDefaut() &&
          WinClasse::Unite().Existe(lien.Classe)) {
        b.Texte = WinClasse::Unite().Valeur(lien.Classe, &TClasse::Nom);
      } else {
        b.Texte = Traduire(b.EstGroupe ? "FicDetailBesoinGroupe" : "FicDetailBesoinClasse");
        // The empty test protects the access to the first character should the translation be
        // empty.
        if (!b.Texte.empty()) b.Texte[0] = MajusculeAnsi(b.Texte[0]);
        b.Texte += " ";
        b.Texte += std::to_string(lien.IndiceStructure);
      }
      action(b);
      return false;
    });
  };
  s.ModifierDisciplineLien = [](std::uint32_t lien, std::uint32_t discipline) {
    return WinRelationDisciplineStructurePRV::Unite().Existe(lien) &&
           WinRelationDisciplineStructurePRV::ModifierDisciplineRelationDisciplineStructurePRV(lien, discipline);
  };
  return s;
}

// Must run before formation mode is used: until then the hooks are empty, Calculer finds no link
// and ModifierDiscipline returns false. It puts the default hooks back in Services, so a hook
// replaced earlier would be lost.
void Initialiser() {
  Services = ServicesParDefaut();
  Crochets::Declarer("WinDetailBesoin::Services", "zem_forecast_ui", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServicesDetailBesoin, ParcourirLiensDiscipline),
                      ZEM_CROCHET_PAR_DEFAUT(TServicesDetailBesoin, ModifierDisciplineLien)},
                     &ServicesParDefaut);
  Traduction::AjouterTextes(TextesDetailBesoin);
}

}  // namespace WinDetailBesoin
}  // namespace zem
