/*
 * Slides a window of the course's length over one folded week for each week set. Preparer must
 * come first: it keeps the address of the course, which must outlive the check, and builds a table
 * of blocked places for each week set. Verifier then decides which break rules apply and asks
 * Chercher for a start in each set. Chercher scans with Trouver and calls itself with fewer rules
 * to refine a failure. Failures pile up in the shared context, where the last one left is the
 * answer.
 */
#include "solver/coherence/WinVerificateurCours.h"

#include <algorithm>

#include "solver/coherence/WinVerificateurContexte.h"
#include "solver/coherence/WinVerificateurRessources.h"

namespace zem {

namespace {

// 0 first week only, 1 second week only, 2 every week, 3 either week.
std::uint8_t TypeSemaineCours(const TCoursVerif& c) {
  if (c.Periode == SemaineAB) return 2;
  if (c.ChoixSemaine == 1) return 0;
  if (c.ChoixSemaine == 2) return 1;
  return 3;
}

}  // namespace

bool TVCoursDeSessionCours::Preparer(const TCoursVerif& cours) {
  const TBaseVerification& base = verificateur_.Base();
  cours_ = &cours;
  semaines_ = 0;
  avecPersonne_ = avecClasse_ = false;
  domaines_.clear();
  static const std::vector<TSemaines> annee{Hebdo::Annee};
  // The year stands as a single week set unless the course can be split and has a calendar. Each
  // calendar period then gets its own search, so a different start may serve each one.
  const std::vector<TSemaines>& periodes =
      cours.Fractionnable && cours.Calendrier != 0 ? base.Periodes(cours.Calendrier) : annee;
  for (const TSemaines periode : periodes) {
    const TSemaines s = base.SemainesAffichees & periode & cours.DomainePotentiel;
    if (s == 0) continue;
    semaines_ |= s;
    CreerDomaine(s);
  }
  return semaines_ != 0;
}

void TVCoursDeSessionCours::CreerDomaine(TSemaines semaines) {
  const TBaseVerification& base = verificateur_.Base();
  TVTypeDomaineCours d;
  d.Semaines = semaines;
  d.Occupation.Allouer(static_cast<std::size_t>(std::max(0, base.Geometrie.PlacesParSemaine)));
  ReplierIndisponibilites(base, cours_->Indisponibilites, semaines, d.Occupation);
  for (const TLienVerif& l : cours_->Liens) {
    if ((l.Semaines & semaines) == 0 || l.Genre == GenreGroupe) continue;
    std::uint8_t genre = l.Genre;
    std::uint32_t numero = l.Ressource;
    // A part is read as its class: the class's unavailabilities close places, and the part counts
    // as a class for the break rule.
    if (genre == GenrePartieDeClasse) {
      genre = GenreClasse;
      numero = base.ClassePartie(numero);
    }
    if (const TRessourceVerif* r = base.Ressource(genre, numero))
      ReplierIndisponibilites(base, r->Indisponibilites, semaines, d.Occupation);
    // Both flags add up over the week sets, so one set with a person or a class is enough for the
    // whole course.
    if (genre != GenreSalle) avecPersonne_ = true;
    if (genre == GenreClasse) avecClasse_ = true;
  }
  domaines_.push_back(std::move(d));
}

bool TVCoursDeSessionCours::Trouver(const TVTypeDomaineCours& domaine, int tableau, bool midi,
                                    bool indisponibilites, bool recreations) const {
  const TBaseVerification& base = verificateur_.Base();
  const std::int32_t P = base.Geometrie.PlacesParJour;
  const std::int32_t D = cours_->Duree;
  if (P <= 0 || D <= 0) return false;
  const std::uint32_t milieu = (base.DebutMidi + base.FinMidi) / 2;
  const std::vector<std::uint8_t>& bloquee = domaine.Occupation.Bloquee[tableau];
  const auto places = static_cast<std::int32_t>(bloquee.size());
  std::int32_t suite = 0;
  for (std::int32_t i = 0; i < places; ++i) {
    const std::int32_t jour = i / P;
    const std::int32_t g0 = i % P;
    const bool fermee = !base.DemiJourneeTravaillee(jour, static_cast<std::uint32_t>(g0) < milieu ? 0 : 1) ||
                        (indisponibilites && bloquee[static_cast<std::size_t>(i)] != 0);
    if (fermee) {
      suite = 0;
      continue;
    }
    // The run restarts at the first place of a day, so it never spans two days. With P = 10, D = 3
    // and place 7 closed, open places 8, 9 and 10 do not suffice, because place 10 counts as 1
    // again.
    suite = g0 == 0 ? 1 : suite + 1;
    if (suite < D) continue;
    const std::int32_t s = i - D + 1;
    const auto g = static_cast<std::uint32_t>(s % P);
    const std::int32_t jourDebut = s / P;
    const bool service =
        jourDebut >= 0 && static_cast<std::size_t>(jourDebut) < base.Jours.size()
            ? base.Jours[static_cast<std::size_t>(jourDebut)].ServiceMidi
            : true;
    // Refused only when the course overruns the window on both sides. With a window from 4 to 6,
    // start 3 and length 4 end at 7 and are refused, while length 3 ends at 6 and is accepted. The
    // run is kept, so the next place tries a start one later.
    if (midi && service && g < verificateur_.DebutMidi() &&
        g + static_cast<std::uint32_t>(D) > verificateur_.FinMidi())
      continue;
    if (recreations) {
      bool traverse = false;
      for (int moitie = 0; moitie < 2; ++moitie) {
        const std::uint32_t x = verificateur_.Recreation(moitie);
        // Only a break strictly inside counts: start 2 and length 2 cross a break at 3, but not
        // one at 2 or 4.
        if (!(g >= x || x >= g + static_cast<std::uint32_t>(D))) traverse = true;
      }
      if (traverse) continue;
    }
    return true;
  }
  return false;
}

bool TVCoursDeSessionCours::Chercher(const TVTypeDomaineCours& domaine, int tableau, bool midi,
                                     bool indisponibilites, bool recreations) {
  if (Trouver(domaine, tableau, midi, indisponibilites, recreations)) return true;
  TRegles regles = 0;
  if (recreations) regles |= Regles::Une(20);
  if (midi) regles |= Regles::Une(40);
  if (!recreations && !midi) regles |= Regles::Une(47);
  if (indisponibilites) regles |= Regles::IndisponibilitesCours;
  TVEchec& echec = verificateur_.CreerEchec(regles);
  echec.Semaines = domaine.Semaines;
  CompleterEchec(echec);
  // Narrowing: the last failure left names the simplest obstacle.
  if (indisponibilites && (recreations || midi)) {
    // If the course fails even without the break rules, the unavailabilities are the obstacle, and
    // that failure stays last.
    if (!Chercher(domaine, tableau, false, true, false)) return false;
    if (recreations && midi) {
      // Each rule is tried alone. If both pass, only their combination fails and the first failure
      // stays last. The results are ignored because the course has already failed.
      if (Chercher(domaine, tableau, true, true, false)) Chercher(domaine, tableau, false, true, true);
    } else {
      // With a single rule, this retry drops the unavailabilities. If it still fails, the last
      // failure names the rule alone.
      Chercher(domaine, tableau, midi, false, recreations);
    }
  }
  return false;
}

bool TVCoursDeSessionCours::PlaceSurDemiJourneeFermee() const {
  const TBaseVerification& base = verificateur_.Base();
  if (cours_->Place < 0) return false;
  // Closed as the engine and the grids tell it: the midday window stays
  // open, where the engine may place a course.
  for (std::int32_t i = cours_->Place; i < cours_->Place + cours_->Duree; ++i)
    if (base.PlaceNonOuvree(i)) return true;
  return false;
}

bool TVCoursDeSessionCours::Verifier(bool midi, bool recreations) {
  if (PlaceSurDemiJourneeFermee()) {
    TVEchec& echec = verificateur_.CreerEchec(Regles::Une(52));
    echec.Semaines = semaines_;
    CompleterEchec(echec);
    return false;
  }
  const std::uint32_t plusPetite = verificateur_.Zones().PlusPetiteCapacite();
  // A course longer than the smallest capacity could not respect the midday rule anywhere, so the
  // rule is dropped for it.
  if (!avecPersonne_ || static_cast<std::uint32_t>(cours_->Duree) > plusPetite) midi = false;
  if (!(cours_->AvecInterClasse && avecClasse_)) recreations = false;
  const std::uint8_t type = TypeSemaineCours(*cours_);
  const int tableau = type == 1 ? 1 : 0;
  for (const TVTypeDomaineCours& d : domaines_) {
    if (Chercher(d, tableau, midi, true, recreations)) continue;
    if (type == 3) {
      // An either-week course may still fit in the second week, so the failures of the first table
      // are dropped before table 1 is tried.
      verificateur_.OublierEchecs();
      if (Chercher(d, 1, midi, true, recreations)) continue;
    }
    return false;
  }
  return true;
}

void TVCoursDeSessionCours::CompleterEchec(TVEchec& echec) const {
  echec.IndiceDomaine = -1;
  echec.IndiceFrequence = -1;
  echec.Ressource = cours_->Numero;
  AjouterIndice(echec.Cours, cours_->Numero);
  echec.GenreRessource = GenreCoursVerif;
  echec.TypeSemaine = TypeSemaineCours(*cours_);
  // A course held every week counts twice over the fortnight: a length of 4 gives 8 places to
  // place.
  echec.DureeAPlacer = echec.DureeNonPlacee = cours_->Duree * (echec.TypeSemaine == 2 ? 2 : 1);
  echec.Position = verificateur_.Indice();
}

}  // namespace zem
