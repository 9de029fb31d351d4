/*
 * Runs one class through a series of tests that differ only in the state set before each: the
 * subjects, the constraints, the mode and the teachers. MettreSousTest and TesterEnMode set that
 * state, then the inherited TesterDomainesCroises walks the week domains. The overrides
 * CoursConcerne, AjouterOccupation, TrierListe and Limite read the state when they are called
 * during a test. Preparer must succeed before Verifier. A failing test leaves its state in place,
 * and the next Preparer resets it.
 */
#include "solver/coherence/WinVerificateurMatieres.h"

#include <algorithm>
#include <map>
#include <set>

namespace zem {

namespace {

bool Dans(const std::vector<std::uint32_t>& liste, std::uint32_t v) {
  return std::find(liste.begin(), liste.end(), v) != liste.end();
}

}  // namespace

bool TVClasseMatiere::Preparer() {
  // The base Preparer calls the virtual Liberer, so the teacher lists and models of an earlier run
  // are already empty when they are filled below.
  if (!TVRessource::Preparer()) return false;
  contraintes_.clear();
  matieres_.clear();
  // The class's constraints of the kinds checked, one per pair and kind.
  std::set<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t>> vues;
  for (const TContrainteMatiereVerif& k : Contexte().Base().ContraintesMatieres) {
    // A constraint with class 0 applies to every class.
    if (k.Classe != 0 && k.Classe != Numero()) continue;
    if (k.Genre == 3 || k.Genre > 5) continue;
    // The pair is ordered: (3, 7) and (7, 3) of one kind are both kept, while a second (3, 7) of
    // that kind is dropped and the first one listed wins.
    if (!vues.insert({k.Matiere1, k.Matiere2, k.Genre}).second) continue;
    contraintes_.push_back(k);
    // Only first subjects are collected, and CoursConcerne rejects a course of any other subject
    // in every mode.
    if (!Dans(matieres_, k.Matiere1)) matieres_.push_back(k.Matiere1);
  }
  std::sort(matieres_.begin(), matieres_.end());
  const bool unCours = std::any_of(Cours().begin(), Cours().end(),
                                   [&](const TVCours& c) { return Dans(matieres_, c.Matiere); });
  if (!unCours) {
    Liberer();
    return false;
  }
  // The teachers of the courses that take part, in the order met.
  const TBaseVerification& base = Contexte().Base();
  // Indexed by the rank of a course, so it needs an entry for every course, including those that
  // take no part.
  professeursDuCours_.assign(Cours().size(), {});
  for (const TVCours& c : Cours()) {
    if (!Dans(matieres_, c.Matiere)) continue;
    std::vector<std::uint32_t>& professeurs = professeursDuCours_[c.Rang];
    for (const TLienVerif& l : c.Source->Liens) {
      if (l.Genre != GenreProfesseur || (l.Semaines & c.Semaines) == 0) continue;
      const TRessourceVerif* r = base.Ressource(GenreProfesseur, l.Ressource);
      if (r == nullptr || Dans(professeurs, l.Ressource)) continue;
      professeurs.push_back(l.Ressource);
      if (!Dans(professeurs_, l.Ressource)) {
        // The two lists grow together, because ModeleProfesseur finds a model by the index of its
        // teacher.
        professeurs_.push_back(l.Ressource);
        modelesProfesseurs_.push_back(std::make_unique<TVRessource>(Contexte(), *r));
      }
    }
  }
  mode_ = ModeClasse;
  sousMode_ = UnProfesseur;
  return true;
}

void TVClasseMatiere::Liberer() {
  TVRessource::Liberer();
  contraintes_.clear();
  matieres_.clear();
  sousTest_.clear();
  couche_ = {};
  croise_ = false;
  mode_ = ModeClasse;
  sousMode_ = UnProfesseur;
  professeurs_.clear();
  modelesProfesseurs_.clear();
  professeursDuCours_.clear();
  professeurCourant_ = 0;
  professeursSousTest_.clear();
}

bool TVClasseMatiere::Enseigne(const TVCours& cours, std::uint32_t professeur) const {
  return cours.Rang < professeursDuCours_.size() && Dans(professeursDuCours_[cours.Rang], professeur);
}

bool TVClasseMatiere::CoursConcerne(const TVCours& cours) const {
  if (!Dans(matieres_, cours.Matiere)) return false;
  switch (mode_) {
    case ModeMatiere:
    case ModePaire:
      // Once teachers take part in the test, a course without any teacher is left out. The
      // class-only tests keep it.
      return Dans(sousTest_, cours.Matiere) &&
             (sousMode_ == SeuleClasse || !professeursDuCours_[cours.Rang].empty());
    case ModeProfesseur:
      return Enseigne(cours, professeurCourant_);
    case ModeRetrecissement:
      // A retry keeps the courses under test that have at least one of the teachers left in the
      // list. When the retries go by subject, that list holds just the current teacher.
      return Dans(sousTest_, cours.Matiere) &&
             std::any_of(professeursSousTest_.begin(), professeursSousTest_.end(),
                         [&](std::uint32_t p) { return Enseigne(cours, p); });
    case ModeClasse:
      break;
  }
  return true;
}

const TVRessource* TVClasseMatiere::ModeleProfesseur(std::uint32_t professeur) const {
  const auto it = std::find(professeurs_.begin(), professeurs_.end(), professeur);
  return it == professeurs_.end() ? nullptr
                                  : modelesProfesseurs_[static_cast<std::size_t>(it - professeurs_.begin())].get();
}

// Rassembler calls this once its lists are filled. Besides closing places, it records the teachers
// under test, which ProfesseurDesLimites and CompleterEchec read later, so it must run before the
// limits are asked for.
void TVClasseMatiere::AjouterOccupation(TOccupationTest& occupation, TSemaines semaines) const {
  const TBaseVerification& base = Contexte().Base();
  if (mode_ == ModeMatiere || mode_ == ModePaire) {
    // Only the modes by subject and by pair derive the teachers from the courses. In the other
    // modes the list set by the caller must survive, or a retry with one teacher would get them
    // all back.
    professeursSousTest_.clear();
    for (const TVCours& c : Cours()) {
      // The same filter as in Rassembler, so that a teacher counts only through courses that are
      // really in the lists.
      if (!CoursConcerne(c) || (c.Semaines & semaines) == 0 || c.Duree == 0) continue;
      for (const std::uint32_t p : professeursDuCours_[c.Rang])
        if (!Dans(professeursSousTest_, p)) professeursSousTest_.push_back(p);
    }
  }
  if (sousMode_ == UnProfesseur) {
    if (const TVRessource* p = ModeleProfesseur(professeurCourant_))
      ReplierIndisponibilites(base, p->Donnees().Indisponibilites, semaines, occupation);
    return;
  }
  if (sousMode_ != IndisposCommunes || professeursSousTest_.empty()) return;
  // The places where every teacher under test is unavailable.
  const std::size_t places = occupation.Bloquee[0].size();
  TOccupationTest communes;
  for (std::size_t i = 0; i < professeursSousTest_.size(); ++i) {
    const TVRessource* p = ModeleProfesseur(professeursSousTest_[i]);
    if (p == nullptr) continue;
    TOccupationTest propre;
    propre.Allouer(places);
    ReplierIndisponibilites(base, p->Donnees().Indisponibilites, semaines, propre);
    if (i == 0) {
      communes = std::move(propre);
      continue;
    }
    // A place stays marked only if every teacher marks it: with one teacher unavailable at places
    // 3 and 4 and another at 4 and 5, only place 4 is closed. The two halves of the fortnight are
    // intersected separately.
    for (int u = 0; u < 2; ++u)
      for (std::size_t k = 0; k < places; ++k) communes.Bloquee[u][k] &= propre.Bloquee[u][k];
  }
  for (int u = 0; u < 2; ++u)
    for (std::size_t k = 0; k < places && k < communes.Bloquee[u].size(); ++k)
      occupation.Bloquee[u][k] |= communes.Bloquee[u][k];
}

void TVClasseMatiere::TrierListe(std::vector<const TVCours*>& liste, int mesure) const {
  // The children of one parent first, the most numerous group first; then
  // the courses whose subjects the constraints tie to the most courses.
  std::map<std::uint32_t, std::uint32_t> freres;
  for (const TVCours* c : liste)
    if (c->Source->Parente == CoursFils && c->Source->CoursPere != 0) ++freres[c->Source->CoursPere];
  // A child whose siblings are not in the list gets 0 and is ordered like an ordinary course.
  const auto groupe = [&](const TVCours& c) -> std::uint32_t {
    if (c.Source->Parente != CoursFils) return 0;
    const auto it = freres.find(c.Source->CoursPere);
    return it == freres.end() || it->second < 2 ? 0 : it->second;
  };
  const auto matieres = [&](const TVCours& c) -> const std::vector<std::uint32_t>& {
    static const std::vector<std::uint32_t> aucune;
    return c.Rang < couche_.MatieresDuCours.size() ? couche_.MatieresDuCours[c.Rang] : aucune;
  };
  std::map<std::uint32_t, std::int64_t> coursDeMatiere;
  for (const TVCours* c : liste)
    for (const std::uint32_t m : matieres(*c)) ++coursDeMatiere[m];
  // Keys are indexed by rank, hence sized on all the courses and not on the list. The default of 1
  // is also the floor, so a course without constraints ties with one whose sum is below 2.
  std::vector<std::int64_t> cles(Cours().size(), 1);
  for (const TVCours* c : liste) {
    // In crossed mode the constraints are out of the test, so all keys stay equal and the order
    // rests on the remaining criteria.
    if (croise_) break;
    const std::vector<std::uint32_t>& siennes = matieres(*c);
    std::vector<std::uint32_t> nommees;
    for (const TContrainteMatiereVerif& k : couche_.Contraintes) {
      if (!Dans(siennes, k.Matiere1)) continue;
      for (const std::uint32_t m : {k.Matiere1, k.Matiere2})
        if (!Dans(nommees, m)) nommees.push_back(m);
    }
    // With 3 courses of subject A, 2 of subject B and a constraint from A to B, a course of A
    // names both subjects: 3 less itself gives 2, plus 2 gives a key of 4.
    std::int64_t somme = 0;
    for (const std::uint32_t m : nommees) {
      const auto it = coursDeMatiere.find(m);
      const std::int64_t n = it == coursDeMatiere.end() ? 0 : it->second;
      somme += n;
      // The course itself does not count among the courses of its subject.
      if (Dans(siennes, m) && somme != 0) --somme;
    }
    cles[c->Rang] = somme < 2 ? 1 : somme;
  }
  std::stable_sort(liste.begin(), liste.end(), [&](const TVCours* a, const TVCours* b) {
    if (groupe(*a) != groupe(*b)) return groupe(*a) > groupe(*b);
    if (cles[a->Rang] != cles[b->Rang]) return cles[a->Rang] > cles[b->Rang];
    // A course of the first week only before a course of either week.
    if (a->TypeSemaine() == 0 && b->TypeSemaine() == 3) return true;
    if (a->TypeSemaine() == 3 && b->TypeSemaine() == 0) return false;
    if (a->DureeMesure(mesure) != b->DureeMesure(mesure)) return a->DureeMesure(mesure) > b->DureeMesure(mesure);
    if (a->ClasseTri() != b->ClasseTri()) return a->ClasseTri() > b->ClasseTri();
    return a->DureeMesure(1 - mesure) > b->DureeMesure(1 - mesure);
  });
}

std::uint32_t TVClasseMatiere::ProfesseurDesLimites() const {
  if (sousMode_ == UnProfesseur) return professeurCourant_;
  // Common unavailabilities do not say whose limits apply, so limits join only when a single
  // teacher is left in the test.
  if (sousMode_ == IndisposCommunes && professeursSousTest_.size() == 1) return professeursSousTest_.front();
  return 0;
}

bool TVClasseMatiere::Limite(int regle, int detail, std::uint32_t& valeur) const {
  const bool propre = TVRessource::Limite(regle, detail, valeur);
  // Only the rules on daily and half-daily hours, free days and worked half-days can be tightened
  // by a teacher. The others keep the answer of the class.
  if (sousMode_ == SeuleClasse || !((regle >= 4 && regle <= 6) || regle == 12 || regle == 13)) return propre;
  const TVRessource* p = ModeleProfesseur(ProfesseurDesLimites());
  if (p == nullptr) return propre;
  std::uint32_t duProfesseur = SansLimite;
  const bool professeur = p->Limite(regle, detail, duProfesseur);
  return CombinerLimites(regle, detail, propre, valeur, professeur, duProfesseur);
}

// Starts from the constraints whose first subject is in the set. A constraint can be reached by
// several routes, so its number decides whether it is already taken.
std::vector<TContrainteMatiereVerif> TVClasseMatiere::Rassembler(
    const std::vector<std::uint32_t>& matieres) const {
  std::vector<TContrainteMatiereVerif> r;
  const auto prendre = [&](const TContrainteMatiereVerif& k) {
    if (std::none_of(r.begin(), r.end(), [&](const TContrainteMatiereVerif& x) { return x.Numero == k.Numero; }))
      r.push_back(k);
  };
  for (const std::uint32_t s : matieres)
    for (const TContrainteMatiereVerif& k : contraintes_) {
      if (k.Matiere1 != s) continue;
      const bool maximum = k.Genre == 4 || k.Genre == 5;
      // A constraint with a partner outside the set has no effect here, except a maximum (kinds 4
      // and 5), which is kept even then.
      if (k.Matiere2 != s && !Dans(matieres, k.Matiere2) && !maximum) continue;
      prendre(k);
      // For such a maximum the constraint written the other way round is taken too. With the set
      // {A} and a maximum from A to B, any constraint from B to A joins it.
      if (maximum && !Dans(matieres, k.Matiere2))
        for (const TContrainteMatiereVerif& retour : contraintes_)
          if (retour.Matiere1 == k.Matiere2 && retour.Matiere2 == s) prendre(retour);
    }
  return r;
}

void TVClasseMatiere::MettreSousTest(const std::vector<std::uint32_t>& matieres,
                                     const std::vector<TContrainteMatiereVerif>& contraintes) {
  sousTest_ = matieres;
  couche_.Contraintes = contraintes;
  // Courses outside the subjects under test keep an empty list, so the constraints do not bear on
  // them.
  couche_.MatieresDuCours.assign(Cours().size(), {});
  for (const TVCours& c : Cours())
    if (Dans(sousTest_, c.Matiere)) couche_.MatieresDuCours[c.Rang] = {c.Matiere};
}

bool TVClasseMatiere::TesterEnMode(TMode mode, TSousMode sousMode) {
  mode_ = mode;
  sousMode_ = sousMode;
  // The teachers of the previous test must not leak into this one. In the mode by teacher the list
  // is set here, because AjouterOccupation does not compute it in that mode.
  professeursSousTest_.clear();
  if (mode == ModeProfesseur) professeursSousTest_.push_back(professeurCourant_);
  return TesterDomainesCroises();
}

bool TVClasseMatiere::Verifier() {
  // The places closed to the class itself are folded once for each domain. Each test then starts
  // from a copy of them, so one test's additions never reach the next.
  for (TVTypeDomaine& d : DomainesModifiables()) PreparerDomaine(d);
  Contexte().OublierEchecs();
  std::set<std::pair<std::uint32_t, std::uint32_t>> paires;
  // The constraints between the two subjects of a pair both ways and those
  // of each subject with itself.
  const auto entre = [&](const std::vector<std::uint32_t>& groupe) {
    std::vector<TContrainteMatiereVerif> r;
    for (const TContrainteMatiereVerif& x : contraintes_)
      if (Dans(groupe, x.Matiere1) && Dans(groupe, x.Matiere2)) r.push_back(x);
    return r;
  };
  // The class on its own, then with its teachers.
  for (const TSousMode sousMode : {SeuleClasse, IndisposCommunes}) {
    for (const std::uint32_t s : matieres_) {
      MettreSousTest({s}, Rassembler({s}));
      if (!TesterEnMode(ModeMatiere, sousMode)) return false;
    }
    for (const std::uint32_t p : professeurs_) {
      professeurCourant_ = p;
      std::vector<std::uint32_t> siennes;
      for (const TVCours& c : Cours())
        if (Dans(matieres_, c.Matiere) && Enseigne(c, p) && !Dans(siennes, c.Matiere)) siennes.push_back(c.Matiere);
      std::sort(siennes.begin(), siennes.end());
      MettreSousTest(siennes, Rassembler(siennes));
      // In the first round the teacher only selects the courses. His unavailabilities and limits
      // join in the second round.
      if (!TesterEnMode(ModeProfesseur, sousMode == SeuleClasse ? SeuleClasse : UnProfesseur)) return false;
    }
    professeurCourant_ = 0;
    // Refilled in each round, and still full after the last one, when the tests with all partners
    // read it.
    paires.clear();
    for (const TContrainteMatiereVerif& k : contraintes_) {
      if (k.Matiere1 == k.Matiere2) continue;
      // Ordering the two numbers makes (7, 3) and (3, 7) the same pair, which is then tested once
      // with the constraints of both directions.
      if (!paires.insert(std::minmax(k.Matiere1, k.Matiere2)).second) continue;
      MettreSousTest({k.Matiere1, k.Matiere2}, entre({k.Matiere1, k.Matiere2}));
      if (!TesterEnMode(ModePaire, sousMode)) return false;
    }
  }
  // The subjects of more than one pair, each with all its partners: the
  // constraints between any two of them.
  for (const TSousMode sousMode : {SeuleClasse, IndisposCommunes})
    for (const std::uint32_t s : matieres_) {
      std::vector<std::uint32_t> groupe{s};
      for (const auto& [m1, m2] : paires) {
        if (m1 == s && !Dans(groupe, m2)) groupe.push_back(m2);
        if (m2 == s && !Dans(groupe, m1)) groupe.push_back(m1);
      }
      // A group of two is a pair that has already been tested.
      if (groupe.size() < 3) continue;
      MettreSousTest(groupe, entre(groupe));
      if (!TesterEnMode(ModePaire, sousMode)) return false;
    }
  sousTest_.clear();
  mode_ = ModeClasse;
  return true;
}

bool TVClasseMatiere::Reessayer(TVTypeFrequenceDomaine& split, const TVTypeDomaine& domaine) {
  const std::size_t avant = Contexte().NombreEchecs();
  bool passe = true;
  // The qualified name is needed because this class's own Rassembler hides the one of the base.
  // The overrides still apply inside it. Without any course to place, the retry counts as passed.
  if (TVRessource::Rassembler(split, domaine)) {
    Contexte().Zones().PreparerZones(split.Occupation);
    passe = Contexte().Diagnostiquer(split, *this);
  }
  // A retry that passes must leave no trace, so failures recorded on the way are removed down to
  // the count at entry. A failing retry keeps its own.
  if (passe)
    while (Contexte().NombreEchecs() > avant) Contexte().SupprimerDernierEchec();
  return passe;
}

// Only two failures can be narrowed: a subject tested with several teachers, and a teacher tested
// with several subjects. Pairs and larger groups are reported as they stand.
void TVClasseMatiere::RetrecirEchec(TVTypeFrequenceDomaine& split, const TVTypeDomaine& domaine) {
  const bool parProfesseur =
      mode_ == ModeMatiere && sousMode_ == IndisposCommunes && professeursSousTest_.size() > 1;
  const bool parMatiere = mode_ == ModeProfesseur && sousTest_.size() > 1;
  if (!parProfesseur && !parMatiere) return;
  // The first failure is set aside so that a failing retry can take its place. It comes back only
  // if every retry passes, which means that the obstacle needs the whole set.
  std::unique_ptr<TVEchec> premier = Contexte().PrendreDernierEchec();
  mode_ = ModeRetrecissement;
  bool echoue = false;
  if (parProfesseur) {
    // Each teacher alone, with its own unavailabilities and limits.
    sousMode_ = UnProfesseur;
    // A copy, because the loop overwrites the member it comes from.
    const std::vector<std::uint32_t> professeurs = professeursSousTest_;
    for (const std::uint32_t p : professeurs) {
      professeurCourant_ = p;
      professeursSousTest_ = {p};
      if (!Reessayer(split, domaine)) {
        echoue = true;
        break;
      }
    }
  } else {
    const std::vector<std::uint32_t> matieres = sousTest_;
    for (const std::uint32_t s : matieres) {
      // Changing the subjects also changes the constraints, so each retry sees only those gathered
      // for its one subject.
      MettreSousTest({s}, Rassembler({s}));
      if (!Reessayer(split, domaine)) {
        echoue = true;
        break;
      }
    }
  }
  if (!echoue && premier != nullptr) Contexte().RemettreEchec(std::move(premier));
}

void TVClasseMatiere::CompleterEchec(TVEchec& echec) const {
  // In the class-only tests the teachers had no influence, so the failure does not name them.
  if (!professeursSousTest_.empty() && sousMode_ != SeuleClasse) {
    echec.GenreAssocie = GenreProfesseur;
    for (const std::uint32_t p : professeursSousTest_) AjouterIndice(echec.RessourcesAssociees, p);
  }
  for (const TContrainteMatiereVerif& k : couche_.Contraintes) AjouterIndice(echec.ContraintesMatieres, k.Numero);
  for (const std::uint32_t m : sousTest_) AjouterIndice(echec.Matieres, m);
  TVRessource::CompleterEchec(echec);
}

}  // namespace zem
