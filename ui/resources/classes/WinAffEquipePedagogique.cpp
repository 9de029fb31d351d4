/*
 * Works out who teaches a resource and for how long, and lets a principal teacher be named or
 * removed from that result. The constructor does the work: it walks the courses of the resource
 * and its linked resources, adds up the teachers' seconds, adds principal teachers without courses
 * and sorts the rows by name. The rows are then a snapshot read by rank from 1.
 * BasculerProfesseurPrincipal takes its teacher from such a snapshot and writes to the class,
 * leaving the rows as they were; EstDansEquipe builds one just to look a teacher up.
 */
#include "ui/resources/classes/WinAffEquipePedagogique.h"

#include <algorithm>
#include <map>
#include <set>

#include "model/councils/WinConseilDeClasse.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/courses/WinPreci.h"

namespace zem {

namespace {

namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;

// The first text takes two names, the teacher's and then the class's, so a translation must keep
// both %s in that order. The second is followed by the number of councils in brackets.
const Traduction::TTexte TextesEquipe[] = {
    {"WinAffEquipePedagogiqueConfirmSupprProfDansConseil",
     "%s participe aux conseils de classe de %s. Voulez-vous supprimer ses participations ?"},
    {"ficaffequipepedagogiqueDesConseilsOntEtesdepositionnes",
     "Des conseils de classe ont été dépositionnés"},
};

}  // namespace

TInfosAffichageListeEquipePedagogique::TInfosAffichageListeEquipePedagogique(
    std::uint8_t genre, std::uint32_t numero, bool deploye, const TypeDomaineHebdomadaire& w)
    : genreRessource_(genre), ressource_(numero), deploye_(deploye) {
  WinParcoursRessource::TLiens liens;
  if (genre == RCR::Classe) {
    genre_ = EquipeClasse;
    classe_ = numero;
    liens.Membres = !deploye;
  } else if (genre == RCR::PartieDeClasse) {
    genre_ = EquipePartie;
    if (const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(numero)) classe_ = p->Classe;
    liens.Englobant = true;
  }
  // A class without a record counts as no class, so Classe() gives 0 and no principal teachers are
  // looked for.
  if (classe_ != 0 && !WinClasse::Unite().Vue().Si(classe_)) classe_ = 0;
  // The walk reads courses through the current record of WinCours, so the positions in both tables
  // are guarded while the team is built.
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeProfesseurs(WinProfesseur::Unite());
  // The courses with the resource through which each was reached, in the
  // order of the walk: a course reached through a class and its part counts
  // once for each of its teachers.
  struct TCoursAtteint {
    std::uint32_t Cours;
    std::uint8_t Genre;
    std::uint32_t Ressource;
  };
  // Courses are gathered first and worked on afterwards, so that reading teachers and weeks cannot
  // move the current record under the walk.
  std::vector<TCoursAtteint> atteints;
  WinParcoursRessource::ParcourirRessourcesLieesDe(
      GenreDe(genre), numero,
      [&](TInfosRessourceParcourue& v) {
        RCR::ParcourirCoursDeRessource(
            OctetDe(v.Genre), v.Numero, WinCours::Enseignement,
            [&](void*) {
              // A course marked CoursPereDeFils is not kept, so its time does not enter the team.
              // Returning false lets the walk go on to the next course.
              if (WinCours::Unite().Tampon()->Parente != WinCours::CoursPereDeFils)
                atteints.push_back({WinCours::Unite().NumeroCourant(), OctetDe(v.Genre), v.Numero});
              return false;
            },
            nullptr, false, false, false, w);
        return false;
      },
      nullptr, liens);
  const std::uint32_t parDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  std::map<std::uint32_t, std::int64_t> secondes;
  std::set<std::pair<std::uint32_t, std::uint32_t>> comptes;  // (course, teacher)
  for (const TCoursAtteint& a : atteints) {
    TCours c{};
    if (!WinCours::Unite().CopierArticle(a.Cours, &c)) continue;
    // Only the teachers who take this resource in the course (a precision
    // may give another teacher only the course's other classes), each over
    // the weeks the resource has in the course.
    TListesRessources associes;
    WinPreci::RessourcesAssociees(tiaProfesseurs, a.Cours, a.Ressource, a.Genre, w, associes);
    const TypeDomaineHebdomadaire semaines =
        RCR::SemainesRessourceDansCours(a.Genre, a.Ressource, a.Cours, w) * w;
    for (const std::uint32_t p : associes.Ressources[RCR::Professeur]) {
      const TProfesseur* prof = WinProfesseur::Unite().Vue().Si(p);
      // A record standing for several people is nobody's share of the team.
      if (p == parDefaut || !prof || prof->NombreDOccurences != 1) continue;
      // The pair is entered only once the teacher is known to take this resource. If course 12 is
      // reached through class 3 and then part 7, teacher 5 is counted at the first and skipped at
      // the second, so the weeks of the first resource reached are the ones that count.
      if (!comptes.insert({a.Cours, p}).second) continue;
      // The map starts a teacher at 0, so one whose weeks come to no time still gets a row, with 0
      // minutes.
      secondes[p] += WinRelationAlternancePeriodeCalendrier::SecondesDuLien(c, semaines, w);
    }
  }
  std::uint32_t principaux[2] = {parDefaut, parDefaut};
  if (const TClasse* k = WinClasse::Unite().Vue().Si(classe_)) {
    principaux[0] = k->ProfPrincipal;
    principaux[1] = k->ProfPrincipal2;
  }
  // Seconds are rounded to the nearest minute once, on the total: 89 s gives 119 / 60 = 1 and 90 s
  // gives 120 / 60 = 2. Rounding course by course would let the errors add up.
  for (const auto& [p, s] : secondes)
    lignes_.push_back({p, false, static_cast<std::int32_t>((s + 30) / 60), false});
  for (const std::uint32_t p : principaux) {
    if (p == parDefaut || p == 0 || !WinProfesseur::Unite().Vue().Si(p)) continue;
    // The search through the rows matters when both places hold the same teacher: the first pass
    // adds the row and the second must not add another.
    if (secondes.count(p) == 0 &&
        std::none_of(lignes_.begin(), lignes_.end(),
                     [&](const TLigneEquipePedagogique& l) { return l.Professeur == p; }))
      lignes_.push_back({p, true, 0, true});
    for (TLigneEquipePedagogique& l : lignes_)
      if (l.Professeur == p) l.Principal = true;
  }
  std::vector<std::pair<std::string, TLigneEquipePedagogique>> ordre;
  for (const TLigneEquipePedagogique& l : lignes_)
    ordre.emplace_back(WinProfesseur::LibelleProfesseur(l.Professeur, 2), l);
  // Names are worked out once per row before sorting. The sort is stable, so equal names keep the
  // earlier order: teachers with courses by number, then principal teachers without any.
  std::stable_sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) {
    return ComparerTexteLocale(a.first, b.first, true) < 0;
  });
  lignes_.clear();
  for (const auto& o : ordre) lignes_.push_back(o.second);
}

bool TInfosAffichageListeEquipePedagogique::AllerAuRang(std::uint32_t rang) {
  // A rank out of range leaves the current row as it was. Before the first successful call the
  // current rank is 0, which Ligne answers with null.
  if (rang < 1 || rang > lignes_.size()) return false;
  courant_ = rang;
  return true;
}

// The pointer leads into lignes_, so it must not be kept longer than the team itself.
const TLigneEquipePedagogique* TInfosAffichageListeEquipePedagogique::Ligne(
    std::uint32_t rang) const {
  return rang >= 1 && rang <= lignes_.size() ? &lignes_[rang - 1] : nullptr;
}

std::uint32_t TInfosAffichageListeEquipePedagogique::RangDuProfesseur(
    std::uint32_t professeur) const {
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Professeur == professeur) return static_cast<std::uint32_t>(i + 1);
  return 0;
}

namespace WinAffEquipePedagogique {

TResultatBascule BasculerProfesseurPrincipal(const TInfosAffichageListeEquipePedagogique& equipe,
                                             std::uint32_t rang) {
  // A team of a part also knows its class, but its principal teachers cannot be changed from
  // there.
  if (equipe.Genre() != TInfosAffichageListeEquipePedagogique::EquipeClasse) return RienChange;
  const TLigneEquipePedagogique* ligne = equipe.Ligne(rang);
  const std::uint32_t classe = equipe.Classe();
  const TClasse* k = WinClasse::Unite().Vue().Si(classe);
  if (!ligne || !k) return RienChange;
  const std::uint32_t p = ligne->Professeur;
  const std::uint32_t aucun = WinProfesseur::NumeroProfesseurParDefaut();
  const bool premier = k->ProfPrincipal == p, second = k->ProfPrincipal2 == p;
  if (premier || second) {
    // The class's setter moves the second principal teacher up when the
    // first goes, so that the class never keeps a second without a first.
    if (premier)
      WinClasse::ModifierProfPrincipalClasse(classe, aucun);
    else
      WinClasse::ModifierProfPrincipal2Classe(classe, aucun);
    // SansCours comes from the time the team was built. A teacher who still has courses with the
    // class keeps the council participations, and no question is asked.
    const std::vector<std::uint32_t> participations =
        ligne->SansCours ? WinConseilDeClasse::ParticipationsProfesseurClasse(p, classe, Date())
                         : std::vector<std::uint32_t>();
    if (!participations.empty()) {
      const std::string texte =
          Format(Traduire("WinAffEquipePedagogiqueConfirmSupprProfDansConseil"),
                 WinProfesseur::LibelleProfesseur(p, 2), std::string(k->Nom.vue()));
      // The question concerns the participations alone: whatever the answer, the teacher is no
      // longer principal and the result is Retire.
      if (VclDialogue::AfficherMessage(true, texte, {}, gmConfirmation,
                                       BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes)
        WinConseilDeClasse::SupprimerParticipations(participations);
    }
    return Retire;
  }
  std::int32_t depositionnes = 0;
  // This comes before any change to the class, so a refusal leaves both principal places
  // untouched.
  if (!WinAffClasse::NommerProfesseurPrincipal(p, classe, depositionnes)) return Refuse;
  if (depositionnes > 0)
    VclDialogue::AfficherMessage(
        true,
        Traduire("ficaffequipepedagogiqueDesConseilsOntEtesdepositionnes") + " (" +
            IntToStr(depositionnes) + ")",
        {}, gmInformation, TBoutonsMessage{mdbOk});
  // The class is read again after the naming and its message, so that the free place is judged on
  // the record as it now stands. With 5 first and 8 second, naming 9 leaves 5 and puts 9 in place
  // of 8.
  k = WinClasse::Unite().Vue().Si(classe);
  if (k->ProfPrincipal == aucun)
    WinClasse::ModifierProfPrincipalClasse(classe, p);
  else
    WinClasse::ModifierProfPrincipal2Classe(classe, p);
  return Nomme;
}

bool EstDansEquipe(std::uint8_t genre, std::uint32_t ressource, std::uint32_t professeur) {
  // With deploye false the courses of a class's parts count too. The whole team is built at each
  // call, so a caller with many teachers to test does better to keep one team and use
  // RangDuProfesseur.
  const TInfosAffichageListeEquipePedagogique equipe(genre, ressource, false,
                                                    WinDomaine::AnneeComplete);
  return equipe.RangDuProfesseur(professeur) != 0;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesEquipe);
}

}  // namespace WinAffEquipePedagogique
}  // namespace zem
