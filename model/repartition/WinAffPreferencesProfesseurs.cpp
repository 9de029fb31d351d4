/*
 * Builds the rows shown for a selection of several teachers and applies one change to the links of
 * each of them. The row builders walk the links of one teacher after another and merge them in an
 * ordered map, so a subject, level or colleague met twice becomes one row with a count. The
 * changes go through the current record of a link table: the link is reached first, then modified
 * or deleted, under a TGardePosition. Deletions and pairings come in two steps, a Question
 * function whose empty text means there is nothing to confirm, and a separate function that acts
 * without asking.
 */
#include "model/repartition/WinAffPreferencesProfesseurs.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "model/repartition/WinAffRepartition.h"
#include "model/services/WinRelationProfMatiere.h"
#include "model/services/WinRelationProfNiveau.h"
#include "model/services/WinRelationProfsIncompatibles.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "framework/Traduction.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"

namespace zem::WinAffPreferencesProfesseurs {

namespace {

namespace PM = WinRelationProfMatiere;
namespace PN = WinRelationProfNiveau;
namespace PI = WinRelationProfsIncompatibles;
namespace SR = WinServiceRepartition;
using Traduction::Traduire;

// Several texts are pieces of one sentence. Those that begin with a space are joined directly to
// the piece before them; for the others the code adds the space itself, so a translation has to
// keep the same leading spaces.
const Traduction::TTexte Textes[] = {
    {"FicAffRepartitionParProfesseurLeProfesseurEstPropose",
     "Le professeur sélectionné est proposé pour un service de cette matière."},
    {"FicAffRepartitionParProfesseurLUnDesProfesseursEstPropose",
     "L'un des professeurs sélectionnés est proposé pour un service de cette matière."},
    {"FicAffRepartitionParProfesseurConfirmerSuppression", "Confirmez-vous la suppression ?"},
    {"FicAffRepartitionParProfesseurLeProfesseurSelectionne", "Le professeur sélectionné"},
    {"FicAffRepartitionParProfesseurLUnDesProfesseursSelectionnes", "L'un des professeurs sélectionnés"},
    {"FicAffRepartitionParProfesseurEstProposeNiveau",
     " est proposé pour un service d'une classe de ce niveau."},
    {"FicAffRepartitionParProfesseurUneClasseEnCommunAvec", " a une classe en commun avec"},
    {"FicAffRepartitionParProfesseurLeProfesseur", "Le professeur"},
    {"FicAffRepartitionParProfesseurADejaPlusieursMatieres",
     "enseigne déjà plusieurs matières dans une de ses classes."},
    {"FicAffRepartitionParProfesseurConfirmezVousIncompatibilite", "Confirmez-vous l'incompatibilité ?"},
};

// Writes one field, chosen by the member pointer, in the link of each teacher to the level. A
// teacher without such a link is passed over and gets none, and a link that already holds the
// value is not rewritten, so a call that changes nothing does not signal the base as modified.
void ModifierLienNiveau(const std::vector<std::uint32_t>& professeurs, std::uint32_t niveau,
                        std::uint32_t TRelationProfNiveau::*champ, std::uint32_t valeur) {
  TGardePosition garde(PN::Unite());
  bool modifie = false;
  for (std::uint32_t p : professeurs)
    if (PN::AllerALaRelation(p, niveau) && PN::Unite().Tampon()->*champ != valeur) {
      PN::Unite().Tampon()->*champ = valeur;
      // The write stands before the || on purpose: in the other order, the first success would
      // short-circuit the writes for the following teachers.
      modifie = Xi::Modifier(PN::Unite().Handle()) || modifie;
    }
  if (modifie) UniteTable::SignalerBaseModifiee();
}

// The question of a deletion that concerns teachers proposed for services:
// one or several of them.
std::string QuestionProposes(std::size_t concernes, const char* un, const char* plusieurs,
                             const char* suite) {
  // An empty text tells the caller that the deletion needs no confirmation.
  if (concernes == 0) return {};
  std::string t = Traduire(concernes == 1 ? un : plusieurs);
  // The added piece starts with its own space, so none is put in here.
  if (suite) t += Traduire(suite);
  t += "\r\n";
  t += Traduire("FicAffRepartitionParProfesseurConfirmerSuppression");
  return t;
}

}  // namespace

std::vector<TMatiereProfesseurs> Matieres(const std::vector<std::uint32_t>& professeurs) {
  // The rank serves as the map's key, which gives the rows in name order without a sort. A subject
  // absent from the index has no rank and makes no row.
  const auto rangs = WinAffRepartition::Rangs(WinMatiere::Unite(), WinMatiere::IndexLibelleCode);
  std::map<std::uint32_t, TMatiereProfesseurs> lignes;
  for (std::uint32_t p : professeurs)
    PM::ParcourirMatieresDuProfesseur(p, [&] {
      const TRelationProfMatiere& r = *PM::Unite().Tampon();
      const auto it = rangs.find(r.Matiere);
      if (it == rangs.end()) return false;
      const auto [x, nouvelle] = lignes.try_emplace(it->second);
      TMatiereProfesseurs& l = x->second;
      if (nouvelle) {
        l = {it->second, r.Matiere, 1, r.MatierePrincipale ? 0 : 1};
      } else {
        ++l.NombreProfesseurs;
        // Status 2 is final. With a main link then an optional one, the status goes from 0 to 2; a
        // later main link compares true with false and writes 2 again, and a later optional one
        // compares false with false and changes nothing.
        if (r.MatierePrincipale != (l.StatutMatiere == 0)) l.StatutMatiere = 2;
      }
      return false;
    });
  std::vector<TMatiereProfesseurs> v;
  for (const auto& [rang, l] : lignes) v.push_back(l);
  return v;
}

// Merges the links by level, then sorts the rows by priority. Priority and greatest number of
// classes are compared separately, so a row can show a common priority and 0 for the number of
// classes.
std::vector<TNiveauProfesseurs> Niveaux(const std::vector<std::uint32_t>& professeurs) {
  std::map<std::uint32_t, TNiveauProfesseurs> lignes;
  for (std::uint32_t p : professeurs)
    PN::ParcourirNiveauxDuProfesseur(p, [&] {
      const TRelationProfNiveau& r = *PN::Unite().Tampon();
      if (r.Niveau == 0) return false;
      const auto [x, nouvelle] = lignes.try_emplace(r.Niveau);
      TNiveauProfesseurs& l = x->second;
      if (nouvelle) {
        l = {static_cast<std::int32_t>(r.Ordre), r.Niveau, 1, static_cast<std::int32_t>(r.NombreMaxClasses)};
      } else {
        ++l.NombreProfesseurs;
        // Once the values differ the field stays at 0: priorities 2, 3, 2 give 2, then 0, then 0
        // again.
        if (l.Ordre != static_cast<std::int32_t>(r.Ordre)) l.Ordre = 0;
        if (l.NombreMaxClasses != static_cast<std::int32_t>(r.NombreMaxClasses)) l.NombreMaxClasses = 0;
      }
      return false;
    });
  std::vector<TNiveauProfesseurs> v;
  for (const auto& [niveau, l] : lignes) v.push_back(l);
  // Levels whose priorities differ hold 0 and therefore come before those of priority 1.
  std::stable_sort(v.begin(), v.end(), [](const TNiveauProfesseurs& a, const TNiveauProfesseurs& b) {
    return std::tie(a.Ordre, a.Niveau) < std::tie(b.Ordre, b.Niveau);
  });
  return v;
}

std::vector<TProfesseurIncompatible> Incompatibles(const std::vector<std::uint32_t>& professeurs) {
  const auto rangs = WinAffRepartition::Rangs(WinProfesseur::Unite(), WinProfesseur::IndexNoms);
  std::map<std::uint32_t, TProfesseurIncompatible> lignes;
  for (std::uint32_t s : professeurs)
    PI::ParcourirProfesseursIncompatibles(
        s,
        [&] {
          // The walk leaves the teachers' table on the paired teacher, whose number is read from
          // there. Only the first selected teacher is kept in the row; the following ones raise
          // the count.
          const std::uint32_t t = WinProfesseur::Unite().NumeroCourant();
          const auto it = rangs.find(t);
          if (it == rangs.end()) return false;
          const auto [x, nouvelle] = lignes.try_emplace(it->second);
          if (nouvelle)
            x->second = {it->second, t, s, 1};
          else
            ++x->second.NombreProfesseurs;
          return false;
        },
        true);
  std::vector<TProfesseurIncompatible> v;
  for (const auto& [rang, l] : lignes) v.push_back(l);
  return v;
}

// Works in two passes so that one value, read before any write, goes to all the links. With links
// that are main, optional, main, the first gives "optional" and all three end optional. The
// reference is the first teacher who has the subject, which need not be the first selected.
void BasculerMatierePrincipale(const std::vector<std::uint32_t>& professeurs, std::uint32_t matiere) {
  TGardePosition garde(PM::Unite());
  std::vector<std::uint32_t> lies;
  bool valeur = false;
  // For this table AllerALaRelation takes the subject first, while CreerRelation takes the teacher
  // first. Both are plain numbers, so the compiler does not notice a swap.
  for (std::uint32_t p : professeurs)
    if (PM::AllerALaRelation(matiere, p)) {
      if (lies.empty()) valeur = !PM::Unite().Tampon()->MatierePrincipale;
      lies.push_back(p);
    }
  for (std::uint32_t p : lies)
    if (PM::AllerALaRelation(matiere, p)) PM::ModifierMatierePrincipaleRelationCourante(valeur);
}

// The main flag is written only after a successful creation, on the link that is then current. A
// teacher who already has the subject as an optional one therefore keeps it so.
void AjouterMatieres(const std::vector<std::uint32_t>& professeurs, const std::vector<std::uint32_t>& matieres) {
  TGardePosition garde(PM::Unite());
  bool modifie = false;
  for (std::uint32_t m : matieres)
    for (std::uint32_t p : professeurs)
      if (PM::CreerRelation(p, m)) {
        PM::ModifierMatierePrincipaleRelationCourante(true);
        modifie = true;
      }
  if (modifie) UniteTable::SignalerBaseModifiee();
}

std::string QuestionSuppressionMatiere(const std::vector<std::uint32_t>& professeurs, std::uint32_t matiere) {
  const auto concernes =
      std::count_if(professeurs.begin(), professeurs.end(),
                    [&](std::uint32_t p) { return ProfesseurAServiceDeMatiere(p, matiere); });
  return QuestionProposes(static_cast<std::size_t>(concernes), "FicAffRepartitionParProfesseurLeProfesseurEstPropose",
                          "FicAffRepartitionParProfesseurLUnDesProfesseursEstPropose", nullptr);
}

// The deletion acts on the current link, which is why each link must be reached just before.
// Teachers without the subject are skipped, and the base is signalled once, after the last of
// them.
void SupprimerMatiere(const std::vector<std::uint32_t>& professeurs, std::uint32_t matiere) {
  TGardePosition garde(PM::Unite());
  bool modifie = false;
  for (std::uint32_t p : professeurs)
    if (PM::AllerALaRelation(matiere, p)) modifie = PM::SupprimerRelationProfMatiereCourante(false) || modifie;
  if (modifie) UniteTable::SignalerBaseModifiee();
}

void ModifierOrdreNiveau(const std::vector<std::uint32_t>& professeurs, std::uint32_t niveau, std::uint32_t ordre) {
  ModifierLienNiveau(professeurs, niveau, &TRelationProfNiveau::Ordre, ordre);
}

void ModifierMaxClassesNiveau(const std::vector<std::uint32_t>& professeurs, std::uint32_t niveau,
                              std::uint32_t nombre) {
  ModifierLienNiveau(professeurs, niveau, &TRelationProfNiveau::NombreMaxClasses, nombre);
}

void AjouterNiveaux(const std::vector<std::uint32_t>& professeurs, const std::vector<std::uint32_t>& niveaux) {
  TGardePosition garde(PN::Unite());
  bool modifie = false;
  // The creation is evaluated before the flag, so it is tried for each pair of level and teacher
  // even after a first success.
  for (std::uint32_t n : niveaux)
    for (std::uint32_t p : professeurs) modifie = PN::CreerRelation(p, n, 1) || modifie;
  if (modifie) UniteTable::SignalerBaseModifiee();
}

std::string QuestionSuppressionNiveau(const std::vector<std::uint32_t>& professeurs, std::uint32_t niveau) {
  const auto concernes =
      std::count_if(professeurs.begin(), professeurs.end(),
                    [&](std::uint32_t p) { return ProfesseurAServiceDeNiveau(p, niveau); });
  return QuestionProposes(static_cast<std::size_t>(concernes), "FicAffRepartitionParProfesseurLeProfesseurSelectionne",
                          "FicAffRepartitionParProfesseurLUnDesProfesseursSelectionnes",
                          "FicAffRepartitionParProfesseurEstProposeNiveau");
}

void SupprimerNiveau(const std::vector<std::uint32_t>& professeurs, std::uint32_t niveau) {
  TGardePosition garde(PN::Unite());
  bool modifie = false;
  for (std::uint32_t p : professeurs)
    if (PN::AllerALaRelation(p, niveau)) modifie = PN::SupprimerRelationProfNiveauCourante(false) || modifie;
  if (modifie) UniteTable::SignalerBaseModifiee();
}

// Keeps the selected teachers who already share a class with the given one in the proposed
// services, and words the question by their number. No conflict gives an empty text.
std::string QuestionIncompatibilite(const std::vector<std::uint32_t>& professeurs, std::uint32_t professeur) {
  std::vector<std::uint32_t> enConflit;
  for (std::uint32_t s : professeurs)
    if (PI::ProfesseursEnConflitDeClasse(s, professeur)) enConflit.push_back(s);
  if (enConflit.empty()) return {};
  const std::string nom = WinProfesseur::LibelleProfesseur(professeur, 2);
  std::string t;
  // A teacher may be paired with himself, which means that he must not teach two subjects in one
  // class; that case has its own sentence. If he is in conflict together with another selected
  // teacher, the general wording for several is used.
  if (enConflit.size() == 1 && enConflit.front() == professeur) {
    t = Traduire("FicAffRepartitionParProfesseurLeProfesseur");
    t += ' ';
    t += nom;
    t += ' ';
    t += Traduire("FicAffRepartitionParProfesseurADejaPlusieursMatieres");
  } else {
    t = Traduire(enConflit.size() == 1 ? "FicAffRepartitionParProfesseurLeProfesseurSelectionne"
                                       : "FicAffRepartitionParProfesseurLUnDesProfesseursSelectionnes");
    t += Traduire("FicAffRepartitionParProfesseurUneClasseEnCommunAvec");
    t += ' ';
    t += nom;
    t += " !";
  }
  t += "\r\n";
  t += Traduire("FicAffRepartitionParProfesseurConfirmezVousIncompatibilite");
  return t;
}

void AjouterIncompatible(const std::vector<std::uint32_t>& professeurs, std::uint32_t professeur) {
  TGardePosition garde(PI::Unite());
  bool modifie = false;
  for (std::uint32_t s : professeurs) modifie = PI::CreerRelation(s, professeur) || modifie;
  if (modifie) UniteTable::SignalerBaseModifiee();
}

void SupprimerIncompatible(const std::vector<std::uint32_t>& professeurs, std::uint32_t professeur) {
  TGardePosition garde(PI::Unite());
  bool modifie = false;
  // AjouterIncompatible stores a pair as (selected, teacher), and the same two may have been
  // paired from the other side. The second order is tried only when the first finds no link.
  for (std::uint32_t s : professeurs)
    if (PI::AllerALaRelation(s, professeur) || PI::AllerALaRelation(professeur, s))
      modifie = PI::SupprimerRelationProfsIncompatiblesCourante(false) || modifie;
  if (modifie) UniteTable::SignalerBaseModifiee();
}

// The walk returns whether its callback stopped it, so the answer is true from the first service
// of the subject.
bool ProfesseurAServiceDeMatiere(std::uint32_t professeur, std::uint32_t matiere) {
  return SR::ParcourirServicesPeresDeProfesseur(
      professeur, [&] { return SR::Unite().Tampon()->Matiere == matiere; }, false);
}

// A service does not carry a level: it is reached through the classes of the service. Each class
// is copied into a local record, and one that cannot be copied is ignored.
bool ProfesseurAServiceDeNiveau(std::uint32_t professeur, std::uint32_t niveau) {
  TGardePosition garde(WinClasse::Unite());
  return SR::ParcourirServicesPeresDeProfesseur(
      professeur,
      [&] {
        for (std::uint32_t c : WinRelationServiceRepartClasse::ClassesDuService(SR::Unite().NumeroCourant())) {
          TClasse classe{};
          if (WinClasse::Unite().CopierArticle(c, &classe) && classe.Niveau == niveau) return true;
        }
        return false;
      },
      false);
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinAffPreferencesProfesseurs
