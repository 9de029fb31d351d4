// The edits of a course beyond its fields: its copy onto some of its weeks
// (with its links, availabilities and children), its courses placed again,
// its durations weighed by its alternation, its distribution flag and its
// class council's deletion.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "framework/Domaine.h"
#include "framework/Garde.h"
#include "model/WinTranslation.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinAffDomaine.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinFusion.h"
#include "store/Xi.h"

namespace zem::WinCours {

namespace {

namespace RCR = WinRelationCoursRessource;

TCours& Edite() { return *Unite().Tampon(); }

// Each link of the source meeting X made again for the copy over its weeks
// within X, with its values; then the source's precisions for the copy's
// teacher links. False when a link cannot be made.
bool CopierLiens(std::uint32_t source, std::uint32_t copie, const TypeDomaineHebdomadaire& x,
                 bool sansSalles) {
  auto& liens = RCR::Unite();
  TGardePosition garde(liens);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> copies;  // source link, its copy
  std::vector<TRelationCoursRessource> ressources;  // the copied links that are no teacher
  for (const std::uint32_t n : RCR::RelationsDuCours(source)) {
    TRelationCoursRessource l;
    if (!liens.CopierArticle(n, &l)) continue;
    if ((sansSalles && l.GenreRessource == RCR::Salle) || (l.DomaineRelation * x).Vide()) continue;
    if (!RCR::CreerRelation(copie, l.Ressource, l.GenreRessource, l.DomaineRelation * x))
      return false;
    TRelationCoursRessource& nouveau = *liens.Tampon();
    nouveau.NomGroupe = l.NomGroupe;
    nouveau.Matiere = l.Matiere;
    nouveau.Ponderation = l.Ponderation;
    nouveau.Alternance = l.Alternance;
    nouveau.RessourceObligatoire = l.RessourceObligatoire;
    if (!Xi::Modifier(liens.Handle())) return false;
    copies.emplace_back(n, liens.NumeroCourant());
    if (l.GenreRessource != RCR::Professeur) ressources.push_back(l);
  }
  for (const TRelationCoursRessource& r : ressources)
    for (const RCR::TPrecisionDeLien& p :
         WinPrecision::PrecisionsDe(source, r.GenreRessource, r.Ressource)) {
      const auto it = std::find_if(copies.begin(), copies.end(),
                                   [&p](const auto& c) { return c.first == p.Relation; });
      if (it == copies.end()) continue;
      WinPrecision::CreerPrecision(it->second, copie,
                                   liens.Valeur(it->second, &TRelationCoursRessource::Ressource),
                                   r.Ressource, r.GenreRessource);
    }
  return true;
}

// The buffer holds a new course: it takes a group identifier of its own and
// is inserted (then current).
bool InsererCopie(TCours c) {
  c.Position = 0;
  c.IdentifiantCours = DernierIdentifiantCours() + 1;
  Unite().FixerCompteur(1, c.IdentifiantCours);
  Edite() = c;
  return InsererCoursCourant();
}

// A copy of a child course over X with the placement planned for it, under
// the parent given: its links (rooms left out when asked) over X, placed as
// planned. 0 when the plan gives no place or the copy cannot be made.
std::uint32_t CopierCoursFils(const TCours& fils, std::uint32_t numeroFils, std::uint32_t pere,
                              const TypeDomaineHebdomadaire& x, const TPlacementCopie& plan,
                              bool sansSalles, bool meme) {
  if (plan.Place == PlaceNonPlace()) return 0;
  TCours c = fils;
  c.Etat = NonPlace;
  c.Place = plan.Place;
  c.Duree = std::min(plan.Duree, fils.Duree);
  c.Periode = plan.Periode == WinFrequence::SemaineAB && fils.Periode != WinFrequence::SemaineAB
                  ? fils.Periode
                  : plan.Periode;
  c.DomainePotentiel = x;
  c.DomaineCours = TypeDomaineHebdomadaire{};
  c.Familles = 0;
  c.Parente = CoursFils;
  c.CoursPere = pere;
  if (!InsererCopie(c)) return 0;
  const std::uint32_t copie = Unite().NumeroCourant();
  if (!CopierLiens(numeroFils, copie, x, sansSalles)) return 0;
  if (!WinRelationCours::CreerRelationCours(pere, copie)) return 0;
  if (!AllerAuCours(copie)) return 0;
  PlacerCoursCourant(plan.Etat, Edite().EstExtrait, x, Edite().Periode, plan.Place);
  if (meme && AllerAuCours(copie))
    ModifierAlternanceCoursCourant(AlternanceAutomatiqueCoursCourant());
  return copie;
}

// The copy of a simple or parent course over X (its children copied under
// it), unplaced. 0 when it cannot be made.
std::uint32_t CopierCours(const TCours& s, std::uint32_t source, std::optional<std::int32_t> duree,
                          const TypeDomaineHebdomadaire& x, bool sansSalles) {
  TCours c = s;
  if (duree) c.Duree = *duree;
  if (c.Periode != WinFrequence::SemaineAB) c.Periode = WinFrequence::SemaineQ;
  c.Place = PlaceNonPlace();
  c.EstExtrait = true;
  c.Etat = NonPlace;
  c.NonUrgence = 2147483647;
  c.Familles = 0;
  c.DomaineCours = TypeDomaineHebdomadaire{};
  c.DomainePotentiel = x;
  if (!InsererCopie(c)) return 0;
  const std::uint32_t copie = Unite().NumeroCourant();
  WinDisponibilite::CopierDisponibilitesDuCours(source);
  if (!CopierLiens(source, copie, x, sansSalles)) return 0;
  if (s.Parente == CoursPereDeFils) {
    std::vector<std::pair<std::uint32_t, TCours>> fils;
    ParcourirCoursFilsParIndex(source, [&fils] {
      fils.emplace_back(Unite().NumeroCourant(), Edite());
      return false;
    });
    // Each child where it stands in its parent.
    for (const auto& [numero, f] : fils)
      if (!CopierCoursFils(f, numero, copie, x, {NonPlace, f.Place, f.Duree, f.Periode}, sansSalles,
                           false))
        return 0;
  }
  if (!AllerAuCours(copie)) return 0;
  PlacerCoursCourant(NonPlace, true, x, Edite().Periode, PlaceNonPlace());
  // Its place in the course lists' order is its own.
  if (AllerAuCours(copie) && WinAffDomaine::Services.CalculerClesTriCoursCourant)
    WinAffDomaine::Services.CalculerClesTriCoursCourant();
  if (!AllerAuCours(copie)) return 0;
  if (ServicesFormes.InvaliderDureesCours) ServicesFormes.InvaliderDureesCours();
  return copie;
}

}  // namespace

std::uint32_t DupliquerCoursSurSemaines(std::optional<std::int32_t> duree,
                                        const TypeDomaineHebdomadaire& w, bool sansSalles,
                                        bool selectionner, bool& fait) {
  const std::uint32_t source = Unite().NumeroCourant();
  if (source == 0 || Edite().StatutCours != Enseignement) return 0;
  const TCours s = Edite();
  const TypeDomaineHebdomadaire x =
      s.DomainePotentiel * SemainesPeriodesCoursCourant(w, false, true);
  if (x.Vide()) return 0;
  bool meme = x == s.DomainePotentiel;
  std::uint32_t copie = 0;
  if (ServicesFormes.SuspendreCompactage) ServicesFormes.SuspendreCompactage();
  {
    Xi::TJournal journal;
    if (s.Parente == CoursFils) {
      const TPlacementCopie plan = Services.PlacementCopieCoursFils
                                       ? Services.PlacementCopieCoursFils(x)
                                       : TPlacementCopie{NonPlace, PlaceNonPlace(), 0, 0};
      const std::uint8_t choix =
          WinAlternance::Unite().Valeur(s.Alternance, &TAlternance::ChoixFrequence);
      meme = meme || (plan.Periode == WinFrequence::SemaineA && choix == 4) ||
             (plan.Periode == WinFrequence::SemaineB && choix == 2);
      copie = CopierCoursFils(s, source, s.CoursPere, x, plan, sansSalles, meme);
      fait = fait || copie != 0;
    } else {
      copie = CopierCours(s, source, duree, x, sansSalles);
      if (copie && selectionner) fait = true;
    }
    if (copie == 0) journal.Annuler();
  }
  if (ServicesFormes.ReprendreCompactage) ServicesFormes.ReprendreCompactage(true);
  if (copie == 0) {
    AllerAuCours(source);
    return 0;
  }
  AllerAuCours(copie);
  // The copy implements the GEP services its source does.
  WinRelationCoursServiceGEP::CopierServicesGEPDuCours(source);
  // The copy is in the way of the council sessions as its source is (a
  // parent's copy through each of its children's copies).
  if (Services.AjouterCoursCourantAuxSessions) {
    Services.AjouterCoursCourantAuxSessions();
    AllerAuCours(copie);
  }
  if (meme && s.Parente != CoursFils)
    ModifierAlternanceCoursCourant(AlternanceAutomatiqueCoursCourant());
  UniteTable::SignalerBaseModifiee();
  return copie;
}

bool DupliquerCoursListeSurSemaines(const TListeNumeros& liste, const TypeDomaineHebdomadaire& w,
                                    bool& fait) {
  std::vector<std::uint32_t> cours(liste.Elements, liste.Elements + liste.Nombre);
  bool une = false;
  for (const std::uint32_t n : cours)
    if (AllerAuCours(n)) une = DupliquerCoursSurSemaines(std::nullopt, w, false, true, fait) || une;
  return une;
}

bool ClasseDAutreCalendrierPourFusion(std::uint32_t numeroSource, std::uint32_t calendrier,
                                      const TContexteFusion& contexte) {
  const std::uint8_t options = WinFusion::Options(contexte.Donnees);
  if (contexte.ModeCourant != 1) return false;
  std::uint32_t attendu = calendrier;
  if (options & WinFusion::CalendriersGardes)
    attendu = static_cast<const TDonneesFusion*>(contexte.Donnees)->CalendrierCible;
  else if (!(options & WinFusion::CalendriersCompatibles) ||
           WinCalendrier::NombreDeCalendriers() < 2)
    return false;
  // The groups, classes and parts of the course's links in the source.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  {
    TGarde<std::int32_t> source(NetBase::BaseCourante, contexte.BaseSource);
    for (const std::uint32_t n : RCR::RelationsDuCours(numeroSource)) {
      TRelationCoursRessource l;
      if (RCR::Unite().CopierArticle(n, &l) &&
          (l.GenreRessource == RCR::Groupe || l.GenreRessource == RCR::Classe ||
           l.GenreRessource == RCR::PartieDeClasse))
        ressources.emplace_back(l.GenreRessource, l.Ressource);
    }
  }
  for (auto [genre, ressource] : ressources) {
    TUniteTable* u = RCR::UniteDuGenre(genre);
    if (!u || !WinTranslation::TraduireReference(ressource, u->Handle())) continue;
    // A group has the calendar of its components in the target (none while
    // it has none).
    if (genre == RCR::Groupe) {
      const std::uint32_t duGroupe =
          WinRelationGroupeComposante::CalendrierDeRessource(genre, ressource);
      if (duGroupe != 0 && duGroupe != attendu) return true;
      continue;
    }
    const std::uint32_t classe = genre == RCR::Classe ? ressource
                                 : RCR::Services.ClassePartieDeClasse
                                     ? RCR::Services.ClassePartieDeClasse(ressource)
                                     : 0;
    if (classe != 0 && WinClasse::CalendrierClasse(classe) != attendu) return true;
  }
  return false;
}

bool SupprimerConseilDuCoursCourant() {
  if (Services.AllerAuConseilDuCoursCourant && Services.SupprimerConseilDeClasseCourant &&
      Services.AllerAuConseilDuCoursCourant())
    Services.SupprimerConseilDeClasseCourant(false);
  return false;
}

void AppliquerAlternanceAutomatiqueCoursCourant() {
  if (Unite().NumeroCourant() == 0) return;
  const std::uint32_t alternance = AlternanceAutomatiqueCoursCourant();
  Edite().Alternance = alternance;
  Xi::Modifier(Unite().Handle());
}

void CalculerInfoRepartitionCoursCourant(bool a) {
  if (Unite().NumeroCourant() == 0) return;
  const TCours c = Edite();
  bool repartition = false;
  if (c.Parente != CoursFils && c.ModeRepartition != 0)
    repartition = c.Parente == CoursPereDeFils
                      ? Services.DistributionComplexe && Services.DistributionComplexe(a)
                      : Services.DistributionServices && Services.DistributionServices(!a);
  Edite().InfosCours =
      static_cast<std::uint16_t>((c.InfosCours & ~std::uint16_t{1}) | (repartition ? 1u : 0u));
}

std::int32_t DureeCoursCourant() {
  if (Unite().NumeroCourant() == 0) return 0;
  const std::int32_t parHeure =
      WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
  if (parHeure <= 0) return 0;
  const auto secondes = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      std::int64_t{Edite().Duree} * 3600 / parHeure, INT32_MIN, INT32_MAX));
  return Services.DureeAuProrata
             ? Services.DureeAuProrata(secondes, WinDomaine::SemainesSelectionnees)
             : secondes;
}

std::int32_t DureeTotaleCoursCourant() {
  if (Unite().NumeroCourant() == 0 || Edite().Parente != CoursPereDeFils)
    return DureeCoursCourant();
  std::int64_t total = 0;
  ParcourirCoursFilsParIndex(Unite().NumeroCourant(), [&total] {
    total += DureeCoursCourant();
    return false;
  });
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

void ReplacerCours(const TListeNumeros& liste, TListeNumeros& echecs) {
  Traces::ViderListe(echecs);
  TGardePosition garde(Unite());
  const std::vector<std::uint32_t> cours(liste.Elements, liste.Elements + liste.Nombre);
  for (const std::uint32_t n : cours) {
    if (!AllerAuCours(n)) continue;
    const TCours c = Edite();
    if (c.StatutCours != Enseignement || c.Parente == CoursFils || !EstPlace(c.Etat)) continue;
    PlacerCoursCourant(NonPlace, c.EstExtrait, c.DomainePotentiel, c.Periode, PlaceNonPlace());
    if (!AllerAuCours(n)) continue;
    // Without the placement's test the old place is taken again.
    if (!ServicesFormes.PeutPlacerCours ||
        ServicesFormes.PeutPlacerCours(c.Place, c.Duree, c.Periode, c.DomaineCours))
      PlacerCoursCourant(c.Etat, c.EstExtrait, c.DomaineCours, c.Periode, c.Place);
    else
      Traces::InsererTrie(n, echecs);
  }
}

}  // namespace zem::WinCours
