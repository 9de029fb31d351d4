/*
 * Turns one class, teacher or room into week domains and course lists, and has the context test
 * each domain. Preparer cuts the weeks and collects the courses, PreparerDomaine folds the
 * resource's own unavailabilities, and Rassembler builds the split that is diagnosed. Verifier
 * runs this for the resource alone. The crossed variants at the end add the constraints of classes
 * or teachers through overridden hooks, and TesterDomainesCroises blames the crossing only if the
 * resource passes without them. The lists point into cours_, which must not change while a split
 * is in use.
 */
#include "solver/coherence/WinVerificateurRessources.h"

#include <algorithm>
#include <bit>
#include <set>

#include "solver/coherence/WinVerificateurContexte.h"

namespace zem {

// Projects unavailabilities on the weeks of the year onto one typical week for each half of the
// fortnight. A single shared week is enough to close a place in that half. Places are only ever
// set to 1, so successive calls add up in the same tables.
void ReplierIndisponibilites(const TBaseVerification& base,
                             const std::vector<TIndisponibiliteVerif>& indisponibilites,
                             TSemaines semaines, TOccupationTest& occupation) {
  TSemaines moities[2] = {semaines & base.SemainesA, semaines & base.SemainesB};
  // A base without fortnights has every week in both halves.
  if ((base.SemainesA | base.SemainesB) == 0) moities[0] = moities[1] = semaines;
  for (const TIndisponibiliteVerif& r : indisponibilites)
    for (int u = 0; u < 2; ++u) {
      if ((r.Semaines & moities[u]) == 0) continue;
      std::vector<std::uint8_t>& bloquee = occupation.Bloquee[u];
      // The end is inclusive, and both ends are clipped to the table. With 100 places, a range
      // from 95 to 104 closes 95 to 99, and a range wholly outside closes nothing.
      const std::int32_t debut = std::max<std::int32_t>(0, r.Debut);
      const std::int32_t fin = std::min<std::int32_t>(r.Fin, static_cast<std::int32_t>(bloquee.size()) - 1);
      for (std::int32_t p = debut; p <= fin; ++p) bloquee[static_cast<std::size_t>(p)] = 1;
    }
}

TVRessource::TVRessource(TVContexte& verificateur, const TRessourceVerif& ressource)
    : verificateur_(verificateur), ressource_(ressource) {}

void TVRessource::Liberer() {
  cours_.clear();
  domaines_.clear();
  split_.reset();
  indiceDomaine_ = -1;
  semaines_ = 0;
}

bool TVRessource::Preparer() {
  Liberer();
  CreerDomaines();
  for (const TVTypeDomaine& d : domaines_) semaines_ |= d.Semaines;
  // No displayed week is left, so there is nothing to test and the courses are not collected.
  if (semaines_ == 0) return false;
  AjouterLesCours(semaines_);
  if (cours_.empty()) {
    domaines_.clear();
    semaines_ = 0;
    return false;
  }
  return true;
}

void TVRessource::CreerDomaines() {
  const TBaseVerification& base = verificateur_.Base();
  const auto ajouter = [&](TSemaines s) {
    s &= base.SemainesAffichees;
    if (s != 0) domaines_.push_back(TVTypeDomaine{s, {}});
  };
  if (ressource_.Genre == GenreClasse) {
    for (const TSemaines periode : base.Periodes(ressource_.Calendrier)) ajouter(periode);
    return;
  }
  // Teachers and rooms: the weeks cut where a period of the calendar of one
  // of their courses begins or ends.
  std::set<std::uint32_t> calendriers;
  for (const TCoursVerif& c : base.Cours) {
    // Children are skipped here, where only calendars matter, whereas AjouterLesCours skips the
    // parents and keeps the children as the courses to place.
    if (c.StatutCours != 0 || c.Parente == CoursFils) continue;
    for (const TLienVerif& l : c.Liens)
      if (l.Genre == ressource_.Genre && l.Ressource == ressource_.Numero) {
        calendriers.insert(c.Calendrier);
        break;
      }
  }
  std::set<int> bornes;
  for (const std::uint32_t cal : calendriers)
    for (const TSemaines periode : base.Periodes(cal)) {
      // An empty period has no first or last week, and the bit counts below would give bounds of
      // 64 and 0.
      if (periode == 0) continue;
      // Each period gives its first week and the week after its last. Weeks 4 to 9 and 8 to 12
      // give the bounds 4, 8, 10 and 13, hence the domains 4 to 7, 8 to 9 and 10 to 12. Within
      // each of them the set of active periods is constant.
      bornes.insert(std::countr_zero(periode));
      bornes.insert(63 - std::countl_zero(periode) + 1);
    }
  for (auto it = bornes.begin(); it != bornes.end() && std::next(it) != bornes.end(); ++it)
    ajouter(Hebdo::Intervalle(*it, *std::next(it) - 1));
}

void TVRessource::AjouterLesCours(TSemaines semaines) {
  const TBaseVerification& base = verificateur_.Base();
  // The resource and those through which its courses reach it: a class's
  // parts, and the groups holding the class or one of its parts.
  struct TVisite {
    std::uint8_t Genre;
    std::uint32_t Numero;
    std::uint32_t Partie;
  };
  std::vector<TVisite> visites{{ressource_.Genre, ressource_.Numero, 0}};
  if (ressource_.Genre == GenreClasse) {
    // Part numbers start at 1, since 0 in Partie stands for the whole class.
    for (std::uint32_t p = 1; p < base.ClasseDePartie.size(); ++p)
      if (base.ClasseDePartie[p] == ressource_.Numero) visites.push_back({GenrePartieDeClasse, p, p});
    for (const TModelePlacement::TComposante& c : base.ComposantesGroupes) {
      // A group holding the whole class concerns it entirely, while a group holding one of its
      // parts is charged to that part only.
      if (c.Genre == GenreClasse && c.Numero == ressource_.Numero)
        visites.push_back({GenreGroupe, c.Groupe, 0});
      else if (c.Genre == GenrePartieDeClasse && base.ClassePartie(c.Numero) == ressource_.Numero)
        visites.push_back({GenreGroupe, c.Groupe, c.Numero});
    }
  }
  for (const TVisite& v : visites)
    for (const TCoursVerif& c : base.Cours) {
      if (c.StatutCours != 0 || c.Parente == CoursParent) continue;
      for (const TLienVerif& l : c.Liens) {
        // Every matching link yields an entry, so a course reached through two parts appears once
        // for each of them.
        if (l.Genre != v.Genre || l.Ressource != v.Numero || (l.Semaines & semaines) == 0) continue;
        TVCours m;
        m.Numero = c.Numero;
        m.Duree = c.Duree;
        m.Periode = c.Periode;
        m.ChoixSemaine = c.ChoixSemaine;
        m.Poids = l.Poids <= 1 ? 1 : l.Poids;
        m.Semaines = l.Semaines;
        m.PartieDeClasse = v.Partie;
        // The subject of the link takes precedence over that of the course.
        m.Matiere = l.Matiere != 0 ? l.Matiere : c.Matiere;
        // The rank is the entry's index in cours_. The derived classes size and read their own
        // tables by it, so the entries must not be reordered.
        m.Rang = static_cast<std::uint32_t>(cours_.size());
        m.Source = &c;
        cours_.push_back(m);
      }
    }
}

// Builds two lists, one for each measure of duration, because the parts chosen may differ between
// them. The order matters: courses, then extra closed places, then sorting, then the places closed
// by the courses themselves. It returns false when the first list is empty.
bool TVRessource::Rassembler(TVTypeFrequenceDomaine& split, const TVTypeDomaine& domaine) const {
  const TBaseVerification& base = verificateur_.Base();
  split.Listes[0].clear();
  split.Listes[1].clear();
  split.Occupation = domaine.Occupation;
  split.Semaines = domaine.Semaines;
  std::fill(&split.DureesAPlacer[0][0], &split.DureesAPlacer[0][0] + 8, 0u);
  std::vector<std::uint32_t> parties;
  std::vector<std::vector<const TVCours*>> coursParPartie;
  for (const TVCours& c : cours_) {
    if (!CoursConcerne(c) || (c.Semaines & domaine.Semaines) == 0 || c.Duree == 0) continue;
    // Courses of the whole class go into both lists. Those of a part wait until the set of parts
    // is chosen, since parts that are not linked are not added together.
    if (c.PartieDeClasse == 0) {
      split.Listes[0].push_back(&c);
      for (auto& mesure : split.DureesAPlacer) mesure[c.TypeSemaine()] += static_cast<std::uint32_t>(c.Duree);
      continue;
    }
    const auto it = std::find(parties.begin(), parties.end(), c.PartieDeClasse);
    if (it == parties.end()) {
      parties.push_back(c.PartieDeClasse);
      coursParPartie.push_back({&c});
    } else {
      coursParPartie[static_cast<std::size_t>(it - parties.begin())].push_back(&c);
    }
  }
  // Copied before the parts are added, so both lists share only the courses of the whole class.
  split.Listes[1] = split.Listes[0];
  if (!parties.empty())
    for (int mesure = 0; mesure < 2; ++mesure) {
      // The parts taken together: the heaviest set in which each part is
      // linked to every part chosen before it.
      struct TPartie {
        std::uint32_t Numero;
        std::uint64_t Total;
        std::size_t Indice;
      };
      std::vector<TPartie> candidates;
      for (std::size_t i = 0; i < parties.size(); ++i) {
        std::uint64_t total = 0;
        for (const TVCours* c : coursParPartie[i])
          total += std::uint64_t{c->DureeMesure(mesure)} * (c->TypeSemaine() == 2 ? 2 : 1);
        // A part without any weight in this measure cannot improve a set, and is left out of the
        // search.
        if (total != 0) candidates.push_back({parties[i], total, i});
      }
      // Heaviest first, so that a good total is found early and the bound cuts more. The part
      // number settles ties and makes the result repeatable.
      std::stable_sort(candidates.begin(), candidates.end(), [](const TPartie& a, const TPartie& b) {
        return a.Total != b.Total ? a.Total > b.Total : a.Numero < b.Numero;
      });
      std::vector<std::uint64_t> suffixe(candidates.size() + 1, 0);
      // suffixe[i] is the weight of all candidates from i on, the most that can still be added.
      for (std::size_t i = candidates.size(); i-- > 0;) suffixe[i] = suffixe[i + 1] + candidates[i].Total;
      std::vector<std::size_t> choix, meilleur;
      std::uint64_t meilleurTotal = 0;
      const auto chercher = [&](auto&& soi, std::size_t i, std::uint64_t total) -> void {
        // A strict comparison keeps the first set found among equals.
        if (total > meilleurTotal) {
          meilleurTotal = total;
          meilleur = choix;
        }
        for (std::size_t j = i; j < candidates.size(); ++j) {
          // Nothing further can beat the best total. With weights 6, 5 and 4 and only the first
          // two not linked, 6 + 4 gives 10. Back at the top, the second candidate can reach at
          // most 5 + 4 = 9, so the search stops.
          if (total + suffixe[j] <= meilleurTotal) return;
          bool lie = true;
          for (const std::size_t k : choix)
            if (!base.RelationParties(candidates[k].Numero, candidates[j].Numero)) {
              lie = false;
              break;
            }
          if (!lie) continue;
          choix.push_back(j);
          soi(soi, j + 1, total + candidates[j].Total);
          choix.pop_back();
        }
      };
      chercher(chercher, 0, 0);
      for (const std::size_t k : meilleur)
        for (const TVCours* c : coursParPartie[candidates[k].Indice]) {
          split.Listes[mesure].push_back(c);
          split.DureesAPlacer[mesure][c->TypeSemaine()] += static_cast<std::uint32_t>(c->Duree);
        }
    }
  // Leaving here also protects the step on closed places at the end, which starts from all ones
  // and would close the whole week if no course cleared it.
  if (split.Listes[0].empty()) return false;
  // The hook through which derived classes close more places. Some of them also record who takes
  // part, so it runs before the limits are read.
  AjouterOccupation(split.Occupation, domaine.Semaines);
  TrierListe(split.Listes[0], 0);
  TrierListe(split.Listes[1], 1);
  // The places closed to every course of the list by its own hard
  // unavailabilities are closed to the resource too.
  const std::size_t places = split.Occupation.Bloquee[0].size();
  // Starts at 1 and is intersected course by course, so a single course that can use a place keeps
  // it open. Soft unavailabilities do not count.
  std::vector<std::uint8_t> fermee(places, 1);
  for (const TVCours* c : split.Listes[0]) {
    TOccupationTest propre;
    propre.Allouer(places);
    std::vector<TIndisponibiliteVerif> dures;
    for (const TIndisponibiliteVerif& r : c->Source->Indisponibilites)
      if (r.Dure) dures.push_back(r);
    ReplierIndisponibilites(base, dures, domaine.Semaines, propre);
    for (std::size_t p = 0; p < places; ++p) fermee[p] &= propre.Bloquee[0][p];
  }
  for (std::size_t p = 0; p < places; ++p)
    if (fermee[p] != 0) split.Occupation.Bloquee[0][p] = split.Occupation.Bloquee[1][p] = 1;
  return true;
}

void TVRessource::TrierListe(std::vector<const TVCours*>& liste, int mesure) const {
  const std::uint32_t drapeaux = mesure == 0 ? 1 : 33;
  std::stable_sort(liste.begin(), liste.end(),
                   [&](const TVCours* a, const TVCours* b) { return CoursAvant(*a, *b, drapeaux); });
}

// Must run before Rassembler, which copies this table into the split. It allocates the table anew,
// so that nothing from an earlier test remains.
void TVRessource::PreparerDomaine(TVTypeDomaine& domaine) const {
  const TBaseVerification& base = verificateur_.Base();
  domaine.Occupation.Allouer(static_cast<std::size_t>(std::max(0, base.Geometrie.PlacesParSemaine)));
  ReplierIndisponibilites(base, ressource_.Indisponibilites, domaine.Semaines, domaine.Occupation);
}

bool TVRessource::Verifier() {
  // Starts after the domain reached last, so a new call after a failure goes on with the next
  // domain instead of finding the same failure again.
  for (std::size_t i = static_cast<std::size_t>(indiceDomaine_ + 1); i < domaines_.size(); ++i) {
    indiceDomaine_ = static_cast<std::int32_t>(i);
    TVTypeDomaine& domaine = domaines_[i];
    PreparerDomaine(domaine);
    split_ = std::make_unique<TVTypeFrequenceDomaine>();
    split_->IndiceDomaine = indiceDomaine_;
    if (!Rassembler(*split_, domaine)) continue;
    verificateur_.Zones().PreparerZones(split_->Occupation);
    if (!verificateur_.Diagnostiquer(*split_, *this)) return false;
  }
  return true;
}

// Returns whether the resource has a limit for this rule and detail. Callers must go by the
// result, since valeur can also be 0 when there is none.
bool TVRessource::Limite(int regle, int detail, std::uint32_t& valeur) const {
  valeur = SansLimite;
  const TLimitesVerif& l = ressource_.Limites;
  // For the maxima on hours, a stored 0 means no limit.
  const auto maximum = [&](std::uint32_t v) {
    valeur = v == 0 ? SansLimite : v;
    return valeur != SansLimite;
  };
  if (ressource_.Genre == GenreSalle) return false;
  if (regle >= 4 && regle <= 6) {
    return maximum(regle == 4 ? l.MaxHeuresParJour
                              : (regle == 5 ? l.MaxHeuresMatin : l.MaxHeuresApresMidi));
  }
  if (ressource_.Genre == GenreClasse) {
    if (regle >= 33 && regle <= 35) return verificateur_.PoidsMaximal(regle, valeur);
    return false;
  }
  if (regle == 12 && detail == 7) {
    valeur = l.DemiJoursLibresGarantis;
    return valeur != 0;
  }
  if (regle == 12 && detail == 8) {
    valeur = l.JoursLibresGarantis;
    return valeur != 0;
  }
  if (regle == 13 && (detail == 9 || detail == 10)) {
    const std::int32_t v = detail == 9 ? l.MaxMatinsTravailles : l.MaxApresMidisTravailles;
    // Here 0 is a real limit, no half-day of that kind worked at all. A negative number or one
    // above 7 means no limit.
    if (v < 0 || v > 7) return false;
    valeur = static_cast<std::uint32_t>(v);
    return true;
  }
  if (regle == 13 && detail == 11) {
    valeur = l.TravailEnDemiJournee ? 1 : 0;
    return valeur != 0;
  }
  return false;
}

std::uint32_t TVRessource::NombreDOccurences() const {
  // A room counts for at least one occurrence even if 0 is stored. The other kinds count for one
  // whatever their data say.
  return ressource_.Genre == GenreSalle ? std::max<std::uint32_t>(1, ressource_.Limites.NombreDOccurences)
                                        : 1;
}

void TVRessource::CompleterEchec(TVEchec& echec) const {
  echec.IndiceDomaine = indiceDomaine_;
  echec.Ressource = ressource_.Numero;
  echec.GenreRessource = ressource_.Genre;
  echec.NombreDOccurences = NombreDOccurences();
  echec.Position = verificateur_.Indice();
}

// Decides whether a failure really comes from the crossing, by testing the same rules without the
// added constraints. True means that the resource passes alone, so the crossed failure stands.
// False means that it fails by itself, and the failure is then dropped here.
bool TVRessource::VerifierCroise(TVTypeFrequenceDomaine& split, const TVTypeDomaine& domaine) {
  const TVEchec* dernier = Contexte().DernierEchec();
  if (dernier == nullptr) return true;
  // Copied before the new test, so nothing depends on the failure record afterwards.
  const TRegles regles = dernier->Regles;
  bool passe = true;
  ModeCroise(true);
  try {
    if (Rassembler(split, domaine)) {
      Contexte().Zones().PreparerZones(split.Occupation);
      TRegles effectives = 0;
      passe = Contexte().Zones().Tester(regles, split, *this, effectives);
    }
  } catch (...) {
    // An exception leaves the crossed failure standing, and catching it guarantees that crossed
    // mode is switched off below.
    passe = true;
  }
  ModeCroise(false);
  // The test has rebuilt the split without the crossing. It is gathered again so that the caller,
  // which may go on to narrow the failure, finds the crossed lists and zones.
  Rassembler(split, domaine);
  Contexte().Zones().PreparerZones(split.Occupation);
  if (!passe) Contexte().OublierEchecs();
  return passe;
}

// Unlike Verifier, starts from the first domain on each call, because it is run again for each
// crossing. The domains must have been through PreparerDomaine beforehand.
bool TVRessource::TesterDomainesCroises() {
  for (std::size_t i = 0; i < domaines_.size(); ++i) {
    indiceDomaine_ = static_cast<std::int32_t>(i);
    split_ = std::make_unique<TVTypeFrequenceDomaine>();
    split_->IndiceDomaine = indiceDomaine_;
    if (Rassembler(*split_, domaines_[i])) {
      verificateur_.Zones().PreparerZones(split_->Occupation);
      // The second check runs only after a failed diagnosis. The domain is reported when both
      // agree that the crossing is to blame.
      if (!verificateur_.Diagnostiquer(*split_, *this) && VerifierCroise(*split_, domaines_[i])) {
        RetrecirEchec(*split_, domaines_[i]);
        return false;
      }
    }
    // Drops what this domain recorded, so that a later failure stands alone.
    verificateur_.OublierEchecs();
  }
  return true;
}

// ---- Crossed by teacher

bool TVProfesseurAvecService::Preparer() {
  if (!TVRessource::Preparer()) return false;
  const TBaseVerification& base = Contexte().Base();
  classesDuCours_.assign(Cours().size(), {});
  for (const TVCours& c : Cours()) {
    std::vector<std::uint32_t>& classes = classesDuCours_[c.Rang];
    // Adds a class to the course once, and to the classes to test if the base knows it. classes_
    // and modeles_ grow together because classeCourante_ indexes both.
    const auto ajouter = [&](std::uint32_t classe) {
      if (classe == 0) return;
      if (std::find(classes.begin(), classes.end(), classe) == classes.end()) classes.push_back(classe);
      if (std::find(classes_.begin(), classes_.end(), classe) == classes_.end()) {
        if (const TRessourceVerif* r = base.Ressource(GenreClasse, classe)) {
          classes_.push_back(classe);
          modeles_.push_back(std::make_unique<TVRessource>(Contexte(), *r));
        }
      }
    };
    for (const TLienVerif& l : c.Source->Liens) {
      if ((l.Semaines & c.Semaines) == 0) continue;
      if (l.Genre == GenreClasse) ajouter(l.Ressource);
      if (l.Genre == GenrePartieDeClasse) ajouter(base.ClassePartie(l.Ressource));
      if (l.Genre == GenreGroupe)
        for (const TModelePlacement::TComposante& k : base.ComposantesGroupes) {
          if (k.Groupe != l.Ressource) continue;
          // A component of a group is either a class or a part, and the part is brought back to
          // its class.
          ajouter(k.Genre == GenreClasse ? k.Numero : base.ClassePartie(k.Numero));
        }
    }
  }
  return true;
}

void TVProfesseurAvecService::Liberer() {
  TVRessource::Liberer();
  classes_.clear();
  modeles_.clear();
  classesDuCours_.clear();
  classeCourante_ = -1;
  croise_ = false;
}

bool TVProfesseurAvecService::CoursConcerne(const TVCours& cours) const {
  // Outside the loop over the classes no course is concerned, so gathering then gives an empty
  // list.
  if (classeCourante_ < 0 || cours.Rang >= classesDuCours_.size()) return false;
  const std::vector<std::uint32_t>& classes = classesDuCours_[cours.Rang];
  return std::find(classes.begin(), classes.end(),
                   classes_[static_cast<std::size_t>(classeCourante_)]) != classes.end();
}

void TVProfesseurAvecService::AjouterOccupation(TOccupationTest& occupation,
                                                TSemaines semaines) const {
  // In crossed mode the class adds nothing, which leaves the teacher alone with the same courses.
  // Limite steps aside in the same way.
  if (croise_ || classeCourante_ < 0) return;
  const TRessourceVerif& classe = modeles_[static_cast<std::size_t>(classeCourante_)]->Donnees();
  ReplierIndisponibilites(Contexte().Base(), classe.Indisponibilites, semaines, occupation);
}

bool TVProfesseurAvecService::Limite(int regle, int detail, std::uint32_t& valeur) const {
  const bool propre = TVRessource::Limite(regle, detail, valeur);
  if (croise_ || classeCourante_ < 0 || !((regle >= 4 && regle <= 6) || regle == 13)) return propre;
  std::uint32_t deLaClasse = SansLimite;
  const bool classe =
      modeles_[static_cast<std::size_t>(classeCourante_)]->Limite(regle, detail, deLaClasse);
  return CombinerLimites(regle, detail, propre, valeur, classe, deLaClasse);
}

// Merges two answers of Limite into the stricter one. A side without a limit leaves the other
// unchanged, whatever its value holds.
bool CombinerLimites(int regle, int detail, bool propre, std::uint32_t& valeur, bool autre,
                     std::uint32_t autreValeur) {
  if (!autre) return propre;
  if (!propre) {
    valeur = autreValeur;
    return true;
  }
  // Maxima keep the smaller value: 6 and 5 give 5. Guaranteed free time keeps the larger: 1 and 2
  // give 2. Detail 11 of rule 13 is a flag, so it holds if either side has it.
  valeur = regle == 12 || (regle == 13 && detail == 11) ? std::max(valeur, autreValeur)
                                                        : std::min(valeur, autreValeur);
  return true;
}

void TVProfesseurAvecService::CompleterEchec(TVEchec& echec) const {
  if (classeCourante_ >= 0) {
    echec.GenreAssocie = GenreClasse;
    AjouterIndice(echec.RessourcesAssociees, classes_[static_cast<std::size_t>(classeCourante_)]);
  }
  TVRessource::CompleterEchec(echec);
}


bool TVProfesseurAvecService::Verifier() {
  // Done once for all classes, since the teacher's own closed places do not depend on the class
  // tested.
  for (TVTypeDomaine& d : DomainesModifiables()) PreparerDomaine(d);
  for (std::size_t k = 0; k < classes_.size(); ++k) {
    classeCourante_ = static_cast<std::int32_t>(k);
    // classeCourante_ is left on the class that failed. It goes back to -1 only when every class
    // passes.
    if (!TesterDomainesCroises()) return false;
  }
  classeCourante_ = -1;
  return true;
}

// ---- Crossed by class

bool TVClasseAvecEquipe::Preparer() {
  if (!TVRessource::Preparer()) return false;
  const TBaseVerification& base = Contexte().Base();
  professeursDuCours_.assign(Cours().size(), {});
  for (const TVCours& c : Cours()) {
    std::vector<std::uint32_t>& professeurs = professeursDuCours_[c.Rang];
    for (const TLienVerif& l : c.Source->Liens) {
      if (l.Genre != GenreProfesseur || (l.Semaines & c.Semaines) == 0) continue;
      const TRessourceVerif* p = base.Ressource(GenreProfesseur, l.Ressource);
      // A teacher with more than one occurrence stays out of the team, so it neither closes places
      // nor appears in a failure.
      if (!p || p->Limites.NombreDOccurences > 1) continue;
      if (std::find(professeurs.begin(), professeurs.end(), l.Ressource) == professeurs.end())
        professeurs.push_back(l.Ressource);
    }
  }
  return true;
}

void TVClasseAvecEquipe::Liberer() {
  TVRessource::Liberer();
  professeursDuCours_.clear();
  fusionnes_.clear();
  croise_ = false;
}

bool TVClasseAvecEquipe::Verifier() {
  for (TVTypeDomaine& d : DomainesModifiables()) PreparerDomaine(d);
  return TesterDomainesCroises();
}

void TVClasseAvecEquipe::AjouterOccupation(TOccupationTest& occupation, TSemaines semaines) const {
  // Rebuilt for the weeks of each domain, before the crossed-mode exit, so that CompleterEchec
  // names the team of the domain last gathered.
  fusionnes_.clear();
  for (const TVCours& c : Cours()) {
    if ((c.Semaines & semaines) == 0 || c.Rang >= professeursDuCours_.size()) continue;
    for (const std::uint32_t p : professeursDuCours_[c.Rang])
      if (std::find(fusionnes_.begin(), fusionnes_.end(), p) == fusionnes_.end())
        fusionnes_.push_back(p);
  }
  // An empty team must stop here: the intersection below starts from all ones and would close the
  // whole week.
  if (croise_ || fusionnes_.empty()) return;
  // The places where the whole team is unavailable, in each week of the
  // fortnight, are closed to the class.
  const TBaseVerification& base = Contexte().Base();
  const std::size_t places = occupation.Bloquee[0].size();
  TOccupationTest equipe;
  equipe.Allouer(places);
  for (std::size_t u = 0; u < 2; ++u) std::fill(equipe.Bloquee[u].begin(), equipe.Bloquee[u].end(), 1);
  for (const std::uint32_t p : fusionnes_) {
    TOccupationTest propre;
    propre.Allouer(places);
    if (const TRessourceVerif* r = base.Ressource(GenreProfesseur, p))
      ReplierIndisponibilites(base, r->Indisponibilites, semaines, propre);
    // A teacher free at a place reopens it for the team. If one teacher has no unavailability in
    // these weeks, nothing is closed at all.
    for (std::size_t u = 0; u < 2; ++u)
      for (std::size_t q = 0; q < places; ++q) equipe.Bloquee[u][q] &= propre.Bloquee[u][q];
  }
  for (std::size_t u = 0; u < 2; ++u)
    for (std::size_t q = 0; q < places; ++q)
      if (equipe.Bloquee[u][q] != 0) occupation.Bloquee[u][q] = 1;
}

void TVClasseAvecEquipe::CompleterEchec(TVEchec& echec) const {
  if (!fusionnes_.empty()) {
    echec.GenreAssocie = GenreProfesseur;
    for (const std::uint32_t p : fusionnes_) AjouterIndice(echec.RessourcesAssociees, p);
  }
  TVRessource::CompleterEchec(echec);
}

}  // namespace zem
