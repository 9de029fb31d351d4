#include "solver/placement/constraints/WinContraintesMatieres.h"

#include <algorithm>

#include "framework/Assertion.h"
#include "solver/placement/WinMasqueCours.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

namespace {

// Counters of a split record (see the half-day cumuls).
using RDJ = TRepartitionDemiJournees;

// The amounts of a split read as presences.
void EnPresences(TRepartitionDemiJournees& r) {
  // Without a branch: it runs for every linked course of a pair.
  for (int k : {RDJ::PartieMatin, RDJ::PartieApresMidi, RDJ::PartieTout, RDJ::PartieEntre,
                RDJ::PartieMidiMatin, RDJ::PartieMidiApresMidi})
    r[k] = r[k] != 0 ? 1 : 0;
}

bool Contient(const std::vector<std::uint32_t>& liste, std::uint32_t x) {
  return std::find(liste.begin(), liste.end(), x) != liste.end();
}

// The index (Monday 0) of the week day of a grid day: the grid's days are
// the worked ones in order; a grid longer than the worked days goes on day
// after day.
int IndiceDuJourOuvre(const TParametresRegles& p, int jour) {
  int rang = 0;
  for (int i = 0; i < 7; ++i)
    if (p.JoursOuvres[static_cast<std::size_t>(i)] && rang++ == jour) return i;
  return jour % 7;
}
// The grid day of a worked week day.
int RangDuJourOuvre(const TParametresRegles& p, int indice) {
  int rang = 0;
  for (int i = 0; i < indice; ++i)
    if (p.JoursOuvres[static_cast<std::size_t>(i)]) ++rang;
  return rang;
}

// The reasons of the unavailabilities, which leave a day that carries them
// at every start among the days the course cannot take.
TRaisons RaisonsIndisponibilite() {
  TRaisons r = 0;
  for (int x : {29, 30, 31, 32, 42, 43, 44, 51, 52}) r |= RaisonSeule(x);
  return r;
}

const TEntreeCouple EntreeVide{};

// A linked course the pair meets, counted by the set: the count only lowers
// the days left out while some are, and with none left it changes nothing
// more in the evaluation (nor do the courses it would note as counted).
void CompterApparie(TJeuDeContraintesCours& jeu, std::uint32_t coursPere, bool semainesCommunes) {
  if (jeu.JoursAExclure > 0) jeu.CompterCoursApparie(coursPere, semainesCommunes);
}

// What AjouterCouvrant adds for one week without a table nor a mask, the
// week's cell found once: the amount at every start of the day of premiere
// covering [premiere, derniere], in increasing order.
void AjouterCouvrantSemaine(TValeursPlaces& valeurs, int semaine, std::int32_t premiere,
                            std::int32_t derniere, std::int32_t duree, std::int32_t montant) {
  const TGeometrie& g = valeurs.Geometrie();
  const std::int32_t jour = g.DebutJour(premiere);
  const std::int32_t premier = duree == 0 ? premiere : std::max(premiere - duree + 1, jour);
  const std::int32_t dernier = std::min(derniere, jour + g.PlacesParJour - duree);
  valeurs.AjouterValeurAuRangPlaces(semaine, valeurs.Index().Rang(semaine), premier, dernier, true,
                                    0, montant);
}

TRaisons Plage(int premiere, int derniere) {
  TRaisons r = 0;
  for (int x = premiere; x <= derniere; ++x) r |= RaisonSeule(x);
  return r;
}

}  // namespace

// The pair

TContrainteCoupleMatieres::TContrainteCoupleMatieres(TRaisons raisons, TContraintesMatieres* parent)
    : TContrainteIndirecteCours(raisons, parent, 0),
      Parent_(*parent),
      MaxHeuresQuinzaine_(this, 1),
      MaxHeures_(this, 0),
      DeuxJours_(this),
      Succession_(this),
      Incompatibilite_(this) {}

TContrainteCoupleMatieres::~TContrainteCoupleMatieres() = default;

TContrainteCoupleMatieres::TTypes TContrainteCoupleMatieres::Types(
    const TContrainteMatiereModele& contrainte,
    std::span<const TContrainteMatiereModele> deLaClasse) {
  TTypes t;
  for (const TContrainteMatiereModele& x : deLaClasse) {
    if (x.Matiere1 != contrainte.Matiere1 || x.Matiere2 != contrainte.Matiere2 ||
        x.Incompatibilite >= NombreTypesMatieres)
      continue;
    t.MaxHeures[x.Incompatibilite] = x.MaxHeures;
    t.Numeros[x.Incompatibilite] = x.Numero;
  }
  return t;
}

void TContrainteCoupleMatieres::Definir(std::uint32_t matiere1, std::uint32_t matiere2,
                                        const TTypes& types) {
  Matiere1_ = matiere1;
  Matiere2_ = matiere2;
  MaxHeuresParType_ = types.MaxHeures;
  NumerosParType_ = types.Numeros;
  CreerSousContraintes();
}

bool TContrainteCoupleMatieres::InactifSansCoursLie() const {
  // The same day alone counts the linked courses at its conclusion only,
  // and without one added reads nothing there.
  return NombreSousContraintes_ == 1 && SousContraintes_[0] == &Incompatibilite_ &&
         Numero(MatieresMemeDemiJournee) == 0 && Numero(MatieresMemeJournee) != 0;
}

const TEntreeCouple& TContrainteCoupleMatieres::Entree(int semaine, int decalage) const {
  const int k = ContexteCours().Index().Rang(semaine);
  if (k < 0 || decalage < 0 || static_cast<std::size_t>(decalage) >= Largeur_) return EntreeVide;
  const std::size_t i = static_cast<std::size_t>(k) * Largeur_ + static_cast<std::size_t>(decalage);
  return i < Entrees_.size() ? Entrees_[i] : EntreeVide;
}

const TEntreeCouple& TContrainteCoupleMatieres::EntreeSemaine(int semaine) const {
  const TContexteContraintesCours& c = ContexteCours();
  return Entree(semaine, c.Parente == CoursParent ? c.Duree : 0);
}


TRepartitionDemiJournees TContrainteCoupleMatieres::PartiesMatieres(
    int semaine, const TRepartitionDemiJournees& s) const {
  const TContexteContraintesCours& c = ContexteCours();
  if (c.Parente != CoursParent) return s;
  TRepartitionDemiJournees r;
  if (!Hebdo::Contient(SemainesCouple_, semaine) || c.Masque == nullptr) return r;
  const std::int32_t f = c.Masque->PremierDecalage(semaine);
  const std::int32_t l = c.Masque->DernierDecalage(semaine);
  auto compter = [&](std::int32_t a, std::int32_t b) {
    std::int32_t n = 0;
    for (std::int32_t j = std::max(a, f); j <= b && j <= l; ++j) {
      const TEntreeCouple& e = Entree(semaine, j);
      if (e.Matiere1 || e.Matiere2) ++n;
    }
    return n;
  };
  if (s[RDJ::PartieMatin] != 0) r[RDJ::PartieMatin] = compter(f, f + s[RDJ::CompteMatin] - 1);
  if (s[RDJ::PartieApresMidi] != 0)
    r[RDJ::PartieApresMidi] = compter(l - s[RDJ::CompteApresMidi] + 1, l);
  if (s[RDJ::PartieTout] != 0) r[RDJ::PartieTout] = compter(f, l);
  if (s[RDJ::PartieEntre] != 0) r[RDJ::PartieEntre] = compter(f, l);
  return r;
}

void TContrainteCoupleMatieres::CreerSousContraintes() {
  const TRaisons assouplies = ContexteCours().RaisonsAssouplies;
  // Most evaluations relax nothing: the kinds recorded are those present,
  // read as they stand. (The checks' build makes the rules the general way
  // as well.)
  if (assouplies == 0) {
    const auto& n = NumerosParType_;
    std::size_t k = 0;
    if ((n[MatieresMaxDemiJournee] | n[MatieresMaxJournee]) != 0) {
      SousContraintes_[k++] = &MaxHeuresQuinzaine_;
      SousContraintes_[k++] = &MaxHeures_;
    }
    if (n[MatieresDeuxJours] != 0) SousContraintes_[k++] = &DeuxJours_;
    if (n[MatieresSuccessionInterdite] != 0) SousContraintes_[k++] = &Succession_;
    CompteUneFois_ = (n[MatieresDeuxJours] | n[MatieresSuccessionInterdite]) == 0;
    if ((n[MatieresMemeDemiJournee] | n[MatieresMemeJournee]) != 0)
      SousContraintes_[k++] = &Incompatibilite_;
    NombreSousContraintes_ = k;
#ifdef ZEM_ASSERTIONS
    // The rules made here are those the pair then runs.
    const std::array<TContrainteIndirecteCours*, 5> faites = SousContraintes_;
    const bool uneFois = CompteUneFois_;
    CreerSousContraintesAssouplies(assouplies);
    ZEM_ASSERT_MSG(NombreSousContraintes_ == k &&
                       std::equal(faites.begin(), faites.begin() + k, SousContraintes_.begin()) &&
                       uneFois == CompteUneFois_,
                   "a pair without relaxations makes the rules of the kinds recorded");
    SousContraintes_ = faites;
    NombreSousContraintes_ = k;
    CompteUneFois_ = uneFois;
#endif
    return;
  }
  CreerSousContraintesAssouplies(assouplies);
}

void TContrainteCoupleMatieres::CreerSousContraintesAssouplies(TRaisons assouplies) {
  auto assoupli = [assouplies](std::initializer_list<int> raisons) {
    for (int r : raisons)
      if ((assouplies & RaisonSeule(r)) == 0) return false;
    return true;
  };
  std::array<bool, NombreTypesMatieres> present{};
  for (std::size_t t = 0; t < present.size(); ++t) present[t] = NumerosParType_[t] != 0;
  if (assouplies != 0) {
    if (assoupli({15})) present[MatieresMemeJournee] = false;
    if (assoupli({19})) present[MatieresDeuxJours] = false;
    if (assoupli({16, 17, 18})) present[MatieresMemeDemiJournee] = false;
    if (assoupli({14})) present[MatieresSuccessionInterdite] = false;
    if (assoupli({21, 25})) present[MatieresMaxJournee] = false;
    if (assoupli({22, 23, 24, 26, 27, 28})) present[MatieresMaxDemiJournee] = false;
  }
  NombreSousContraintes_ = 0;
  auto ajouter = [this](TContrainteIndirecteCours& sc) {
    SousContraintes_[NombreSousContraintes_++] = &sc;
  };
  if (present[MatieresMaxDemiJournee] || present[MatieresMaxJournee]) {
    ajouter(MaxHeuresQuinzaine_);
    ajouter(MaxHeures_);
  }
  if (present[MatieresDeuxJours]) ajouter(DeuxJours_);
  if (present[MatieresSuccessionInterdite]) ajouter(Succession_);
  CompteUneFois_ = !present[MatieresDeuxJours] && !present[MatieresSuccessionInterdite];
  if (present[MatieresMemeDemiJournee] || present[MatieresMemeJournee]) ajouter(Incompatibilite_);
}

void TContrainteCoupleMatieres::PrendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                             TSemaines semaines) {
  TContrainteIndirecteCours::PrendreValeursIntermediaires(valeurs, semaines);
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  // A course that is not a parent reads the entry of the whole week alone,
  // at offset 0: any other offset reads the empty entry.
  Largeur_ = c.Parente == CoursParent ? static_cast<std::size_t>(std::max(c.Duree, 0)) + 1 : 1;
  // Kept between evaluations: its memory serves again.
  Entrees_.assign(static_cast<std::size_t>(c.Index().Nombre()) * Largeur_, TEntreeCouple{});
  SemainesMatiere1_ = 0;
  SemainesMatiere2_ = 0;
  if (c.Parente == CoursParent) {
    SemainesCouple_ = 0;
    const bool f1 = m.Matiere[c.Cours] == Matiere1_;
    const bool f2 = m.Matiere[c.Cours] == Matiere2_;
    c.Index().PourChaque(semaines, [&](int w, int k) {
      TEntreeCouple* ligne = &Entrees_[static_cast<std::size_t>(k) * Largeur_];
      TEntreeCouple& tout = ligne[Largeur_ - 1];
      if (c.Masque == nullptr) return;
      for (std::int32_t j = 0; j < c.Duree; ++j) {
        if (!Hebdo::Contient(c.Masque->Semaines(j), w)) continue;
        const std::uint32_t x = c.Masque->Cours(w, j);
        if (x == 0) continue;
        const std::uint32_t s =
            x == TMasqueCours::PlusieursCours || !m.EstCours(x) ? m.Matiere[c.Cours] : m.Matiere[x];
        const bool e1 = s == Matiere1_ || f1;
        const bool e2 = s == Matiere2_ || f2;
        if (!(e1 || e2)) continue;
        SemainesCouple_ |= Hebdo::Seule(w);
        ligne[j] = {e1, e2, x};
        tout.Matiere1 = tout.Matiere1 || e1;
        tout.Matiere2 = tout.Matiere2 || e2;
      }
      if (tout.Matiere1) SemainesMatiere1_ |= Hebdo::Seule(w);
      if (tout.Matiere2) SemainesMatiere2_ |= Hebdo::Seule(w);
    });
  } else {
    SemainesCouple_ = semaines;
    // Both subjects looked for in one pass: most courses teach one.
    bool e1 = false;
    bool e2 = false;
    for (const std::uint32_t x : c.Matieres) {
      e1 = e1 || x == Matiere1_;
      e2 = e2 || x == Matiere2_;
    }
    c.Index().PourChaque(semaines, [&](int, int k) {
      Entrees_[static_cast<std::size_t>(k) * Largeur_] = {e1, e2, c.Cours};
    });
    // Each indexed week of the set holds the same entry.
    const TSemaines indexees = semaines & c.Index().Semaines();
    SemainesMatiere1_ = e1 ? indexees : 0;
    SemainesMatiere2_ = e2 ? indexees : 0;
  }
  if (NombreSousContraintes_ == 0) Violable.Commencer(valeurs, semaines);
  for (std::size_t i = 0; i < NombreSousContraintes_; ++i) {
    SousContraintes_[i]->Violable.Commencer(valeurs, semaines);
    SousContraintes_[i]->PrendreValeursIntermediaires(valeurs, semaines);
  }
  Pret_ = true;
}

void TContrainteCoupleMatieres::Appliquer(TValeursPlaces& valeurs, TSemaines semaines) {
  AppliquerAuCoursLie(valeurs, semaines, valeurs.MarqueSesPlaces());
}

[[gnu::always_inline]] inline void TContrainteCoupleMatieres::AppliquerAuCoursLie(
    TValeursPlaces& valeurs, TSemaines semaines, bool marque) {
  ZEM_ASSERT(marque == valeurs.MarqueSesPlaces());
  // Each rule starts its own violation record before it reads anything:
  // the pair's tells the values which rule is applied only without rules.
  // Only values that mark their own way read it (Commencer).
  if (NombreSousContraintes_ == 0 && marque) Violable.Initialiser(valeurs, semaines);
  // Whether the linked course teaches each subject, asked by every rule.
  // Most linked courses teach one subject: both found in one pass.
  bool t1 = false;
  bool t2 = false;
  for (const std::uint32_t x : Parent_.MatieresCoursLie()) {
    t1 = t1 || x == Matiere1_;
    t2 = t2 || x == Matiere2_;
  }
  LieMatiere1_ = t1;
  LieMatiere2_ = t2;
  for (std::size_t i = 0; i < NombreSousContraintes_; ++i) {
    TContrainteIndirecteCours& sc = *SousContraintes_[i];
    if (marque) sc.Violable.Initialiser(valeurs, semaines);
    sc.DefinirCoursLie(CoursLie, LienLie);
    // The same day, the rule most pairs hold, called as itself.
    if (&sc == &Incompatibilite_)
      Incompatibilite_.AppliquerAuCoursLie(semaines);
    else
      sc.Appliquer(valeurs, semaines);
    sc.DefinirCoursLie(0, 0);
  }
}

void TContrainteCoupleMatieres::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                            TSemaines semaines) {
  if (NombreSousContraintes_ == 0) Violable.Commencer(valeurs, semaines);
  for (std::size_t i = 0; i < NombreSousContraintes_; ++i) {
    SousContraintes_[i]->Violable.Commencer(valeurs, semaines);
    SousContraintes_[i]->RendreValeursIntermediaires(valeurs, semaines);
  }
  NombreSousContraintes_ = 0;
  Pret_ = false;
  TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

void TContrainteCoupleMatieres::PasserSansCoursLie(TValeursPlaces& valeurs, TSemaines semaines) {
  ZEM_ASSERT(!Pret_ && InactifSansCoursLie());
  // Its rule's conclusion would start its violation record and then leave
  // everything as it was.
  Incompatibilite_.Violable.Commencer(valeurs, semaines);
  NombreSousContraintes_ = 0;
}

// The subjects of a class

TContraintesMatieres::TContraintesMatieres(TRaisons raisons, TContrainte* parent,
                                           std::uint8_t typeViolation)
    : TContrainteIndirecteCours(raisons, parent, typeViolation) {}

TContraintesMatieres::~TContraintesMatieres() { Couples_.clear(); }

bool TContraintesMatieres::EstActive(TSemaines semaines) const {
  return TContrainteIndirecteCours::EstActive(semaines) && EstClasseOuPartie(ContexteCours().Genre);
}

void TContraintesMatieres::Retenir(const TRecordsClasse& records, TRetenues& retenues,
                                   TDefinitions& definitions) const {
  const TContexteContraintesCours& c = ContexteCours();
  const std::span<const TContrainteMatiereModele> liste = records.ParMatiere1;
  retenues.clear();
  auto retenir = [&](std::size_t i) {
    const std::pair<std::uint32_t, std::size_t> r{liste[i].Numero, i};
    const auto it =
        std::lower_bound(retenues.begin(), retenues.end(), r,
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    if (it == retenues.end() || it->first != r.first) retenues.insert(it, r);
  };
  // The records of a first subject, one after the other.
  const auto deLaMatiere = [&](std::uint32_t matiere) {
    return Plage(records.DebutsMatiere1, matiere);
  };
  for (std::uint32_t matiere : c.Matieres) {
    // One record per second subject: its pair gathers the other kinds.
    bool pris = false;
    std::uint32_t dernier = 0;
    const auto [premier, apres] = deLaMatiere(matiere);
    for (std::size_t i = premier; i < apres; ++i) {
      const TContrainteMatiereModele& x = liste[i];
      if ((pris && x.Matiere2 == dernier) || x.Incompatibilite >= MatieresAucune) continue;
      // A symmetric kind between two subjects the course teaches is taken
      // once, from the record whose first subject is the smaller.
      if (Contient(c.Matieres, x.Matiere2) && x.Matiere2 < x.Matiere1 &&
          x.Incompatibilite != MatieresSuccessionInterdite)
        continue;
      pris = true;
      dernier = x.Matiere2;
      retenir(i);
    }
    const std::vector<std::uint32_t>& s = records.SuccessionsParMatiere2;
    const auto [debut, fin] = Plage(records.DebutsSuccessions, matiere);
    for (std::size_t j = debut; j < fin; ++j)
      if (!Contient(c.Matieres, liste[s[j]].Matiere1)) retenir(s[j]);
  }
  // The kinds of each pair are among the records of its first subject.
  definitions.clear();
  for (const std::pair<std::uint32_t, std::size_t>& r : retenues) {
    const TContrainteMatiereModele& x = liste[r.second];
    const auto [premier, apres] = deLaMatiere(x.Matiere1);
    definitions.push_back(
        {x.Matiere1, x.Matiere2,
         TContrainteCoupleMatieres::Types(x, liste.subspan(premier, apres - premier))});
  }
}

void TContraintesMatieres::PrendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                        TSemaines semaines) {
  TContrainteIndirecteCours::PrendreValeursIntermediaires(valeurs, semaines);
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const std::uint32_t classe = c.Genre == GenreClasse ? c.Ressource : m.ClassePartie(c.Ressource);
  TRecordsClasse& records = RecordsClasse(classe, m.ContraintesMatieresDeClasse(classe));
  const TDefinitions* definitions = &DefinitionsRetenues_;
  if (c.Matieres.size() == 1) {
    // Most courses teach one subject: what it takes is kept with the
    // class's records.
    const std::uint32_t matiere = c.Matieres.front();
    auto& parMatiere = records.ParMatiere;
    auto& rangs = records.RangsParMatiere;
    if (matiere >= rangs.size()) rangs.resize(static_cast<std::size_t>(matiere) + 1, 0);
    if (rangs[matiere] == 0) {
      parMatiere.emplace_back();
      rangs[matiere] = static_cast<std::uint32_t>(parMatiere.size());
      TRecordsClasse::TRetenuesMatiere& e = parMatiere.back();
      e.Matiere = matiere;
      Retenir(records, Retenues_, e.Definitions);
    }
    const auto it = parMatiere.begin() + (rangs[matiere] - 1);
    ZEM_ASSERT(it->Matiere == matiere);
#ifdef ZEM_INVARIANTS
    Retenir(records, Retenues_, DefinitionsRetenues_);
    ZEM_ASSERT_MSG(DefinitionsRetenues_ == it->Definitions,
                   "the pairs kept for a subject of a class are those its records define");
#endif
    definitions = &it->Definitions;
  } else {
    Retenir(records, Retenues_, DefinitionsRetenues_);
  }
  const TDefinitions& d = *definitions;
  NombreCouples_ = d.size();
  while (Couples_.size() < NombreCouples_)
    Couples_.push_back(std::make_unique<TContrainteCoupleMatieres>(Raisons, this));
  // The table reaches every course's subject, so that the walk of the
  // linked courses reads it without a test of its bounds: subjects move
  // only with the structure.
  if (StructureCouverte_ != m.GenerationStructure()) {
    const std::uint32_t plusGrande =
        m.Matiere.empty() ? 0 : *std::max_element(m.Matiere.begin(), m.Matiere.end());
    if (plusGrande >= DansCouples_.size()) DansCouples_.resize(plusGrande + 1, 0);
    StructureCouverte_ = m.GenerationStructure();
  }
  // DansCouples_ holds the subjects of MatieresCouples_ alone: the same
  // subjects as the last evaluation's (the same course evaluated again, or
  // another of the same subject) leave it as it is.
  // Compared in place: most often the same two subjects.
  const auto memes = [&] {
    const std::vector<std::uint32_t>& a = MatieresCouples_;
    if (a.size() != 2 * d.size()) return false;
    for (std::size_t k = 0; k < d.size(); ++k)
      if (a[2 * k] != d[k].Matiere1 || a[2 * k + 1] != d[k].Matiere2) return false;
    return true;
  };
  if (!memes()) {
    for (const std::uint32_t x : MatieresCouples_)
      if (x != 0) DansCouples_[x] = 0;
    MatieresCouples_.clear();
    for (const TDefinitionCouple& x : d) {
      MatieresCouples_.push_back(x.Matiere1);
      MatieresCouples_.push_back(x.Matiere2);
    }
    // The entry of no subject (0) is never set, as DansCouples answers for
    // it: the walk of the linked courses reads it as any other.
    for (const std::uint32_t x : MatieresCouples_) {
      if (x == 0) continue;
      if (x >= DansCouples_.size()) DansCouples_.resize(x + 1, 0);
      DansCouples_[x] = 1;
    }
  }
  // A pair that does nothing without a linked course of its subjects, in
  // values that read nothing of a rule that added nothing, is prepared at
  // the first such course: most classes hold none for most pairs.
  SemainesPreparees_ = semaines;
  const bool differables = (c.Drapeaux & EvaluationDiagnostic) == 0 &&
                           !valeurs.MarqueSesPlaces() && valeurs.Diagnostics() == nullptr;
  RepetesSansEffet_ = true;
  for (std::size_t k = 0; k < NombreCouples_; ++k) {
    TContrainteCoupleMatieres& couple = *Couples_[k];
    couple.Definir(d[k].Matiere1, d[k].Matiere2, d[k].Types);
    RepetesSansEffet_ = RepetesSansEffet_ && couple.CompteUneFoisLesCoursLies();
    if (!differables || !couple.InactifSansCoursLie())
      couple.PrendreValeursIntermediaires(valeurs, semaines);
  }
}

TContraintesMatieres::TRecordsClasse& TContraintesMatieres::RecordsClasse(
    std::uint32_t classe, std::span<const TContrainteMatiereModele> liste) {
  const TModelePlacement& m = ContexteCours().Modele();
  if (classe >= RecordsClasses_.size()) RecordsClasses_.resize(classe + 1);
  TRecordsClasse& r = RecordsClasses_[classe];
  // In place and stable, so that it allocates nothing: a class holds a few
  // tens of records.
  const auto inserer = [](auto& v, auto avant) {
    for (std::size_t i = 1; i < v.size(); ++i)
      for (std::size_t j = i; j > 0 && avant(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
  };
  const auto trier = [&](TRecordsClasse& x) {
    x.ParMatiere1.assign(liste.begin(), liste.end());
    inserer(x.ParMatiere1, [](const auto& a, const auto& b) { return a.Matiere1 < b.Matiere1; });
    x.SuccessionsParMatiere2.clear();
    for (std::size_t i = 0; i < x.ParMatiere1.size(); ++i)
      if (x.ParMatiere1[i].Incompatibilite == MatieresSuccessionInterdite)
        x.SuccessionsParMatiere2.push_back(static_cast<std::uint32_t>(i));
    inserer(x.SuccessionsParMatiere2, [&](std::uint32_t a, std::uint32_t b) {
      return x.ParMatiere1[a].Matiere2 < x.ParMatiere1[b].Matiere2;
    });
    // Each list sorted by its subject: a subject's beginning is the number
    // of entries of smaller subjects, up to the largest subject met.
    const auto debuts = [](std::vector<std::uint32_t>& d, std::size_t n, auto matiere) {
      d.clear();
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t s = matiere(i);
        while (d.size() <= s) d.push_back(static_cast<std::uint32_t>(i));
      }
      d.push_back(static_cast<std::uint32_t>(n));
    };
    debuts(x.DebutsMatiere1, x.ParMatiere1.size(),
           [&](std::size_t i) { return x.ParMatiere1[i].Matiere1; });
    debuts(x.DebutsSuccessions, x.SuccessionsParMatiere2.size(),
           [&](std::size_t i) { return x.ParMatiere1[x.SuccessionsParMatiere2[i]].Matiere2; });
  };
  if (!r.Connus || r.Structure != m.GenerationStructure() || r.Debut != liste.data() ||
      r.Nombre != liste.size()) {
    trier(r);
    r.ParMatiere.clear();
    r.RangsParMatiere.clear();
    r.Connus = true;
    r.Structure = m.GenerationStructure();
    r.Debut = liste.data();
    r.Nombre = liste.size();
  }
#ifdef ZEM_INVARIANTS
  // Kept from one check to the next, as the records: a check allocates
  // nothing once grown.
  trier(RecordsVerifies_);
  ZEM_ASSERT_MSG(RecordsVerifies_.ParMatiere1 == r.ParMatiere1 &&
                     RecordsVerifies_.SuccessionsParMatiere2 == r.SuccessionsParMatiere2 &&
                     RecordsVerifies_.DebutsMatiere1 == r.DebutsMatiere1 &&
                     RecordsVerifies_.DebutsSuccessions == r.DebutsSuccessions,
                 "the class's records kept by subject are its records as they stand");
#endif
  return r;
}

// Inline in the walk: it runs for every linked course of every class.
[[gnu::always_inline]] inline bool TContraintesMatieres::Concerne(std::uint32_t cours,
                                                                  bool marqueSesPlaces) const {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  // Every rule of a pair passes a linked course that teaches neither of its
  // subjects, having only told the values which rule is applied, which
  // matters to values that mark their own way alone: most linked courses
  // teach no subject of the class's pairs, which is found without listing
  // their subjects (a linked course is never a parent; one would be listed).
  // The course's own subject is looked up among the pairs' by number; its
  // resource lines, where the model has some, as the model reads them.
  return marqueSesPlaces || !m.EstCours(cours) || m.Parente[cours] == CoursParent ||
         DansCouples(m.Matiere[cours]) ||
         (!m.LignesMatieres.empty() &&
          m.EnseigneUneMatiere(cours, c.Genre, c.Ressource, MatieresCouples_));
}

// Out of the walk, which keeps its own state in registers: few linked
// courses are concerned.
[[gnu::noinline]] void TContraintesMatieres::AppliquerAuCours(TValeursPlaces& valeurs,
                                                              TSemaines semaines, bool concerne,
                                                              bool marque) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  if (concerne) {
    // Without resource lines a course that is not a parent teaches its own
    // subject alone, to every resource: the walk meets no parent, and most
    // models hold no lines.
    if (m.LignesMatieres.empty() && m.EstCours(CoursLie) && m.Parente[CoursLie] != CoursParent) {
      MatiereSeule_ = m.Matiere[CoursLie];
      MatieresLie_ = {&MatiereSeule_, MatiereSeule_ != 0 ? 1u : 0u};
    } else {
      m.MatieresPourRessource(CoursLie, c.Genre, c.Ressource, MatieresCoursLie_, semaines);
      MatieresLie_ = MatieresCoursLie_;
    }
#ifdef ZEM_INVARIANTS
    m.MatieresPourRessource(CoursLie, c.Genre, c.Ressource, MatieresVerifiees_, semaines);
    ZEM_ASSERT_MSG(std::equal(MatieresVerifiees_.begin(), MatieresVerifiees_.end(),
                              MatieresLie_.begin(), MatieresLie_.end()),
                   "the linked course's subjects are those the model gives it for the resource");
#endif
  }
  for (std::size_t k = 0; concerne && k < NombreCouples_; ++k) {
    TContrainteCoupleMatieres& couple = *Couples_[k];
    if (!couple.Pret()) couple.PrendreValeursIntermediaires(valeurs, SemainesPreparees_);
    couple.DefinirCoursLie(CoursLie, LienLie);
    couple.AppliquerAuCoursLie(valeurs, semaines, marque);
    couple.DefinirCoursLie(0, 0);
  }
  MatieresCoursLie_.clear();
  MatieresLie_ = {};
}

void TContraintesMatieres::ParcourirLiensPrepares(std::span<const TLienPrepare> prepares,
                                                  std::span<const std::uint32_t> liens,
                                                  TValeursPlaces& valeurs, TSemaines semaines) {
  // Every linked course of every class is met here, and most teach no
  // subject of the pairs: taken inline rather than through a call of its
  // own. One that teaches none leaves everything as it was (no violation
  // record is read here): the context's record of the link and the linked
  // course are set only for the others, and the record left once at the
  // end where the whole walk would leave it.
  //
  // Without a pair, a linked course is given to none: the walk only leaves
  // the record.
  if (NombreCouples_ == 0) {
    PasserPrepares(prepares, liens);
    return;
  }
  // Only values that do not mark their own way are walked so: the rules
  // start no violation record for them.
  ZEM_ASSERT(!valeurs.MarqueSesPlaces());
  TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  // The prepared links are those of courses of the model, never of a
  // parent (Concerne without its first tests), and a link without a course
  // has no week.
  const bool lignes = !m.LignesMatieres.empty();
  const std::uint8_t* const dansCouples = DansCouples_.data();
  [[maybe_unused]] const std::size_t nombreMatieres = DansCouples_.size();
  // Nothing in the walk changes the model.
  const std::uint32_t* const matieres = m.Matiere.data();
  const std::size_t n = liens.size();
  // The next link from i on whose course the pairs concern, met in the
  // weeks. Most are not concerned: the search runs apart from the call,
  // with nothing of the walk to keep across it, and reads the resource
  // lines only where the model has some.
  const auto dansSesMatieres = [&](std::size_t i) -> std::uint8_t {
    const std::uint32_t matiere = matieres[prepares[i].Cours];
    ZEM_ASSERT(matiere < nombreMatieres);
    return dansCouples[matiere];
  };
  const auto deSesMatieres = [&](std::size_t i) { return dansSesMatieres(i) != 0; };
  const auto suivant = [&]<bool Lignes>(std::size_t i) {
    for (; i < n; ++i) {
      // Without resource lines, four links at a time past those whose
      // subject is in no pair.
      if constexpr (!Lignes) {
        while (i + 3 < n && (dansSesMatieres(i) | dansSesMatieres(i + 1) | dansSesMatieres(i + 2) |
                             dansSesMatieres(i + 3)) == 0)
          i += 4;
        if (i >= n) break;
      }
      const TLienPrepare& p = prepares[i];
      ZEM_ASSERT(p.Cours != 0 || p.Semaines == 0);
      // The subject first: most links share the weeks, few the subjects. A
      // link without a course reads the subject of none, in no pair.
      ZEM_ASSERT(nombreMatieres == 0 || dansCouples[0] == 0);
      const bool parSaMatiere = deSesMatieres(i);
      if (!Lignes && !parSaMatiere) continue;
      if ((semaines & p.Semaines) == 0) continue;
      ZEM_ASSERT(m.EstCours(p.Cours) && m.Parente[p.Cours] != CoursParent);
      if (parSaMatiere) break;
      if constexpr (Lignes)
        if (m.EnseigneUneMatiere(p.Cours, c.Genre, c.Ressource, MatieresCouples_)) break;
      ZEM_ASSERT(!Concerne(p.Cours, false));
    }
    return i;
  };
  // A course met again at the next link of those concerned, in weeks it
  // was applied in (the walk meets many a course through two links in a
  // row): where the pairs' rules only count the linked courses, each
  // counted once in each week and noted once among the paired courses, it
  // changes nothing more, and is passed. The subjects of a course that is
  // not a parent do not depend on the weeks.
  std::uint32_t dernier = 0;
  TSemaines dernieres = 0;
  // In a single-place evaluation the pairs' cumuls count the parts of the
  // day evaluated alone: where every pair's rules only count the linked
  // courses in them, and no day is left out to lower (CompterApparie), a
  // course off the grid or of another day changes nothing and is passed,
  // as most linked courses there are. Its place is its link's.
  const bool unJour =
      c.EstEvaluationUnePlace() && RepetesSansEffet_ && JeuCours().JoursAExclure == 0;
  const std::int32_t placesParSemaine = c.Geometrie.PlacesParSemaine;
  const std::int32_t placesParJour = c.Geometrie.PlacesParJour;
  const auto horsDuJour = [&](std::int32_t place) {
    return place < 0 || place >= placesParSemaine || place / placesParJour != c.JourEvalue;
  };
  const auto parcourir = [&]<bool Lignes>() {
    for (std::size_t i = suivant.template operator()<Lignes>(0); i < n;
         i = suivant.template operator()<Lignes>(i + 1)) {
      const TLienPrepare& p = prepares[i];
      ZEM_ASSERT(Concerne(p.Cours, false));
      ZEM_ASSERT(p.Place == c.PlaceCours(p.Cours));
      if (unJour && horsDuJour(p.Place)) continue;
      const TSemaines v = semaines & p.Semaines;
      if (RepetesSansEffet_ && p.Cours == dernier && (v & ~dernieres) == 0) continue;
      dernier = p.Cours;
      dernieres = v;
      c.PositionnerLien(p.Rang);
      CoursLie = p.Cours;
      LienLie = liens[i];
      AppliquerAuCours(valeurs, v, true, false);
    }
  };
  if (lignes)
    parcourir.template operator()<true>();
  else
    parcourir.template operator()<false>();
  PasserPrepares(prepares, liens);
}

void TContraintesMatieres::Appliquer(TValeursPlaces& valeurs, TSemaines semaines) {
  const bool marque = valeurs.MarqueSesPlaces();
  AppliquerAuCours(valeurs, semaines, Concerne(CoursLie, marque), marque);
}

void TContraintesMatieres::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                       TSemaines semaines) {
  for (std::size_t k = 0; k < NombreCouples_; ++k) {
    if (Couples_[k]->Pret())
      Couples_[k]->RendreValeursIntermediaires(valeurs, semaines);
    else
      Couples_[k]->PasserSansCoursLie(valeurs, semaines);
  }
  NombreCouples_ = 0;
  TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

// Incompatible subjects

TContrainteCumulMatieres::TContrainteCumulMatieres(TRaisons raisons,
                                                   TContrainteCoupleMatieres* couple,
                                                   std::uint8_t typeViolation,
                                                   std::uint8_t variante, std::uint8_t genreJournee,
                                                   std::uint8_t genreDemiJournee)
    : TContrainteCumulDemiJournee(raisons, couple, typeViolation, variante),
      Couple_(*couple),
      GenreJournee_(genreJournee),
      GenreDemiJournee_(genreDemiJournee) {}

void TContrainteCumulMatieres::DefinirPorteeViolation(std::int32_t premiere, std::int32_t derniere,
                                                      std::int32_t finFenetre,
                                                      std::int32_t debutFenetre,
                                                      std::uint8_t plage) {
  TContrainteCumulDemiJournee::DefinirPorteeViolation(premiere, derniere, finFenetre, debutFenetre,
                                                      plage);
  Violable.DefinirContrainteMatiere(
      Couple_.Numero(plage == PlageJour ? GenreJournee_ : GenreDemiJournee_));
}

TIdentifiantsSource TContrainteCumulMatieres::SourceDepassements() const {
  return Couple_.Source();
}

void TContrainteCumulMatieres::PrendreTablesDesLimites(TValeursPlaces& valeurs, TSemaines semaines,
                                                       bool demiJournee, bool jour) {
  // A pair's rule meets every class of every evaluated course, most often
  // with one limit: only the tables of its limits are taken, those of the
  // half-days with both, as the counters use them. The values that keep
  // the limits they meet read every table of the rule, and take the four.
  const bool toutes = valeurs.RetientViolations();
  const int prises = toutes ? 3 : (demiJournee ? 1 : 0) | (jour ? 2 : 0);
  // The rule alone sets them: the same as the last ones, they stand.
  if (prises != TablesPrises_) {
    if (toutes)
      DefinirTables(true, true, true);
    else
      DefinirTables(demiJournee, demiJournee, jour);
    TablesPrises_ = prises;
  }
  TContrainteCumulDemiJournee::PrendreValeursIntermediaires(valeurs, semaines);
}

TContrainteIncompatibiliteMatiere::TContrainteIncompatibiliteMatiere(
    TContrainteCoupleMatieres* couple)
    : TContrainteCumulMatieres(Plage(15, 19), couple, 15, 0, MatieresMemeJournee,
                               MatieresMemeDemiJournee) {}

void TContrainteIncompatibiliteMatiere::PrendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                                     TSemaines semaines) {
  // The amounts are presences: a limit of one forbids the second subject.
  const std::int32_t demiJournee = Couple_.Numero(MatieresMemeDemiJournee) != 0 ? 1 : 0;
  const std::int32_t jour = Couple_.Numero(MatieresMemeJournee) != 0 ? 1 : 0;
  PrendreTablesDesLimites(valeurs, semaines, demiJournee != 0, jour != 0);
  // The same day alone: the evaluated course is one presence at most under
  // a limit of one, so every start's counter begins at 1 or more and only a
  // linked course added can bring one under. The counters are set at the
  // conclusion, and not at all where none was added and nothing else reads
  // them.
  // What the days around a linked course are drawn by, the same for each.
  Voisin_ = ContexteCours().Modele().Parametres.Criteres[8] / 2;
  CompteursDifferes_ = demiJournee == 0 && jour != 0;
  if (CompteursDifferes_) {
    DefinirLimites(0, 0, false, jour);
    SommerJourneesJusquALaConclusion();
    SemainesDifferees_ = semaines;
  } else {
    Initialiser(demiJournee, demiJournee, false, semaines, jour);
  }
}

TRepartitionDemiJournees TContrainteIncompatibiliteMatiere::ContributionCours(
    const TRepartitionDemiJournees& r, int semaine) const {
  TRepartitionDemiJournees a = Couple_.PartiesMatieres(semaine, r);
  EnPresences(a);
  return a;
}

bool TContrainteIncompatibiliteMatiere::ContributionSelonRepartition() const {
  // PartiesMatieres gives the split itself to a course that is not a parent.
  return ContexteCours().Parente != CoursParent;
}

bool TContrainteIncompatibiliteMatiere::UnePresenceParDebut() const {
  return ContributionSelonRepartition() && ContexteCours().Duree > 0;
}

void TContrainteIncompatibiliteMatiere::Appliquer(TValeursPlaces&, TSemaines semaines) {
  AppliquerAuCoursLie(semaines);
}

[[gnu::always_inline]] inline void TContrainteIncompatibiliteMatiere::AppliquerAuCoursLie(
    TSemaines semaines) {
  LieMatiere1_ = Couple_.CoursLieEnseigneMatiere1();
  LieMatiere2_ = Couple_.CoursLieEnseigneMatiere2();
  if (!LieMatiere1_ && !LieMatiere2_) return;
  SemainesComptees_ = (LieMatiere1_ ? Couple_.SemainesEnseignant(2) : 0) |
                      (LieMatiere2_ ? Couple_.SemainesEnseignant(1) : 0);
  AjouterCoursLie(semaines & Couple_.SemainesCouple());
  CompterApparie(JeuCours(), ContexteCours().Modele().CoursPere[CoursLie],
                 (semaines & Couple_.SemainesCouple()) != 0);
}

TRepartitionDemiJournees TContrainteIncompatibiliteMatiere::ContributionCoursLie(
    const TRepartitionDemiJournees& b, int semaine, int jour) {
  // The linked course counts only when it teaches the other subject of one
  // the evaluated course teaches that week: told by the weeks of each.
  ZEM_ASSERT_MSG(Hebdo::Contient(SemainesComptees_, semaine) ==
                     ((LieMatiere1_ && Couple_.EntreeSemaine(semaine).Matiere2) ||
                      (LieMatiere2_ && Couple_.EntreeSemaine(semaine).Matiere1)),
                 "the weeks a linked course counts in are those the week's entry tells");
  if (!Hebdo::Contient(SemainesComptees_, semaine)) return {};
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  TValeursPlaces* valeurs = JeuCours().Valeurs();
  if (valeurs != nullptr) {
    const std::int32_t s0 = jour * g.PlacesParJour;
    const std::int32_t s1 = s0 + g.PlacesParJour - 1;
    auto ajouter = [&](std::int32_t premiere, std::int32_t derniere, std::int32_t montant) {
      if (premiere <= derniere)
        AjouterCouvrantSemaine(*valeurs, semaine, premiere, derniere, c.Duree, montant);
    };
    // The other half of the day is better than this one; the days around
    // it a little worse than any other.
    if (LimiteMatin() != 0 || LimiteApresMidi() != 0) {
      const TypeInfoDJ& t = c.InfoDJ(jour, semaine);
      if (b[RDJ::PartieMatin] != 0) ajouter(s0 + t.FinMatin, s1, 4 * b[RDJ::PartieMatin]);
      if (b[RDJ::PartieApresMidi] != 0 && t.DebutApresMidi > 0)
        ajouter(s0, s0 + t.DebutApresMidi - 1, 4 * b[RDJ::PartieApresMidi]);
      if (b[RDJ::PartieEntre] != 0) ajouter(s0, s1, 4 * b[RDJ::PartieEntre]);
    }
    // Each of them whole, from its first place: no division to find it.
    // The week's cell found once for both; a day whole from its first
    // place is its starts up to the last at which the course fits.
    const std::int32_t voisin = Voisin_;
    ZEM_ASSERT(voisin == c.Modele().Parametres.Criteres[8] / 2);
    const int rang = valeurs->Index().Rang(semaine);
    const std::int32_t fin = g.PlacesParJour - std::max(c.Duree, 1);
    if (jour > 0)
      valeurs->AjouterValeurAuRangPlaces(semaine, rang, s0 - g.PlacesParJour,
                                         s0 - g.PlacesParJour + fin, true, 0, voisin);
    if (jour < g.NombreJours - 1)
      valeurs->AjouterValeurAuRangPlaces(semaine, rang, s1 + 1, s1 + 1 + fin, true, 0, voisin);
  }
  TRepartitionDemiJournees a = b;
  EnPresences(a);
  return a;
}

void TContrainteIncompatibiliteMatiere::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                                    TSemaines semaines) {
  if (CompteursDifferes_) {
    CompteursDifferes_ = false;
    const TContexteContraintesCours& c = ContexteCours();
    const bool lus = CumulsEcrits() || (c.Drapeaux & EvaluationDiagnostic) != 0 ||
                     valeurs.MarqueSesPlaces() || valeurs.Diagnostics() != nullptr;
    if (!lus) {
#ifdef ZEM_INVARIANTS
      // Counters at 1 or more with nothing added to them refuse nothing.
      Initialiser(0, 0, false, SemainesDifferees_, LimiteJour());
      const TValeursIntermediaires* journee = Table(TableJournee);
      bool sures = journee != nullptr;
      c.Index().PourChaque(SemainesDifferees_, [&](int w, int) {
        for (std::int32_t s = 0; sures && s < c.Geometrie.PlacesParSemaine; ++s)
          sures = journee->Valeur(w, s) >= 1;
      });
      ZEM_ASSERT_MSG(sures, "a same-day rule's counters start at 1 or more");
#endif
      TContrainteCumulDemiJournee::RendreValeursIntermediaires(valeurs, semaines);
      return;
    }
    InitialiserEtMarquerJournees(valeurs, semaines, SemainesDifferees_, LimiteJour(), 18, 17, 16,
                                 15);
    TContrainteCumulDemiJournee::RendreValeursIntermediaires(valeurs, semaines);
    return;
  }
  MarquerDepassements(valeurs, semaines, 18, 17, 16, 15);
  TContrainteCumulDemiJournee::RendreValeursIntermediaires(valeurs, semaines);
}

// Subject maxima

TContrainteMaxHeuresMatiere::TContrainteMaxHeuresMatiere(TContrainteCoupleMatieres* couple,
                                                         std::uint8_t variante)
    : TContrainteCumulMatieres(variante == 1 ? Plage(21, 24) : Plage(25, 28), couple, 21, variante,
                               MatieresMaxJournee, MatieresMaxDemiJournee) {}

void TContrainteMaxHeuresMatiere::PrendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                               TSemaines semaines) {
  const std::int32_t demiJournee = Couple_.MaxHeures(MatieresMaxDemiJournee);
  PrendreTablesDesLimites(valeurs, semaines, demiJournee != 0,
                          Couple_.MaxHeures(MatieresMaxJournee) != 0);
  // The preference of respecting the subject maxima on each week takes the
  // tolerance away.
  const bool tolerance = (ContexteCours().Modele().Parametres.OptionsPlacement & (1u << 1)) == 0;
  Initialiser(demiJournee, demiJournee, tolerance, semaines, Couple_.MaxHeures(MatieresMaxJournee));
}

TRepartitionDemiJournees TContrainteMaxHeuresMatiere::ContributionCours(
    const TRepartitionDemiJournees& r, int semaine) const {
  return Couple_.PartiesMatieres(semaine, r);
}

void TContrainteMaxHeuresMatiere::Appliquer(TValeursPlaces&, TSemaines semaines) {
  if (!Couple_.CoursLieEnseigneMatiere1() && !Couple_.CoursLieEnseigneMatiere2())
    return;
  AjouterCoursLie(semaines & Couple_.SemainesCouple());
}

TRepartitionDemiJournees TContrainteMaxHeuresMatiere::ContributionCoursLie(
    const TRepartitionDemiJournees& b, int semaine, int jour) {
  TValeursPlaces* valeurs = JeuCours().Valeurs();
  if (Variante() != 0 || valeurs == nullptr) return b;
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  const TParametresRegles& p = c.Modele().Parametres;
  const std::int32_t poids = p.Criteres[8];
  const std::int32_t ppj = g.PlacesParJour;
  const std::int32_t s0 = jour * ppj;
  const std::int32_t s1 = s0 + ppj - 1;
  auto couvrant = [&](std::int32_t premiere, std::int32_t derniere, std::int32_t montant) {
    if (premiere <= derniere)
      AjouterCouvrantSemaine(*valeurs, semaine, premiere, derniere, c.Duree, montant);
  };
  // Every place of a day taken as a start, or those at which the course fits.
  const int rang = valeurs->Index().Rang(semaine);
  auto jourEntier = [&](int j, std::int32_t montant, bool seulementSiTient) {
    if (j < 0 || j >= g.NombreJours) return;
    const std::int32_t fin = seulementSiTient ? ppj - c.Duree : ppj - 1;
    for (std::int32_t o = 0; o <= fin; ++o)
      valeurs->AjouterValeurAuRang(semaine, rang, j * ppj + o, true, 0, montant);
  };
  // The course is drawn away from a day, and a half-day, that already hold
  // the pair's subjects, and a little from the days around them.
  if (LimiteJour() != 0) {
    jourEntier(jour, p.MultiplicateurMaxHeuresMatiere * poids, false);
    jourEntier(jour - 1, poids, true);
    jourEntier(jour + 1, poids, true);
  }
  if (LimiteMatin() != 0 || LimiteApresMidi() != 0) {
    const TypeInfoDJ& t = c.InfoDJ(jour, semaine);
    if (b[RDJ::PartieMatin] != 0) {
      if (t.FinMatin > 0) couvrant(s0, s0 + t.FinMatin - 1, 8 * b[RDJ::PartieMatin] * poids);
      couvrant(s0 + t.FinMatin, s1, 4 * b[RDJ::PartieMatin] * poids);
    }
    if (b[RDJ::PartieApresMidi] != 0) {
      couvrant(s0 + t.DebutApresMidi, s1, 8 * poids);
      if (t.DebutApresMidi > 0) couvrant(s0, s0 + t.DebutApresMidi - 1, 4 * poids);
    }
    if (b[RDJ::PartieEntre] != 0) couvrant(s0, s1, 8 * poids);
    jourEntier(jour - 1, b[RDJ::PartieTout] * poids, false);
    jourEntier(jour + 1, b[RDJ::PartieTout] * poids, false);
  }
  return b;
}

void TContrainteMaxHeuresMatiere::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                              TSemaines semaines) {
  if (Variante() == 1)
    MarquerDepassements(valeurs, semaines, 24, 23, 22, 21);
  else
    MarquerDepassements(valeurs, semaines, 28, 27, 26, 25);
  TContrainteCumulDemiJournee::RendreValeursIntermediaires(valeurs, semaines);
}

// Two following days

TContrainteDeuxJoursMatiere::TContrainteDeuxJoursMatiere(TContrainteCoupleMatieres* couple)
    : TContrainteIndirecteCours(Plage(19, 19), couple, 15), Couple_(*couple) {}

void TContrainteDeuxJoursMatiere::PrendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                               TSemaines semaines) {
  JoursMarques_ = {};
  TContrainteIndirecteCours::PrendreValeursIntermediaires(valeurs, semaines);
}

void TContrainteDeuxJoursMatiere::Appliquer(TValeursPlaces& valeurs, TSemaines semaines) {
  const bool t1 = Couple_.CoursLieEnseigneMatiere1();
  const bool t2 = Couple_.CoursLieEnseigneMatiere2();
  if (!t1 && !t2) return;
  TSemaines v = 0;
  Hebdo::PourChaque(semaines & Couple_.SemainesCouple(), [&](int w) {
    const TEntreeCouple& e = Couple_.EntreeSemaine(w);
    if ((t1 && e.Matiere2) || (t2 && e.Matiere1)) v |= Hebdo::Seule(w);
  });
  if (v == 0) return;
  const TContexteContraintesCours& c = ContexteCours();
  CompterApparie(JeuCours(), c.Modele().CoursPere[CoursLie], true);
  const TGeometrie& g = c.Geometrie;
  const TParametresRegles& p = c.Modele().Parametres;
  const std::int32_t place = c.PlaceCours(CoursLie);
  if (place < 0 || place >= g.PlacesParSemaine) return;
  const std::int32_t ppj = g.PlacesParJour;
  const int jour = place / ppj;
  const std::int32_t s0 = jour * ppj;
  const std::int32_t s1 = s0 + ppj - 1;
  Ensemble256::Inclure(JoursMarques_, jour);
  const int i = IndiceDuJourOuvre(p, jour);
  const int avant = (i + 6) % 7;
  const int apres = (i + 1) % 7;
  const bool avantOuvre = p.JoursOuvres[static_cast<std::size_t>(avant)];
  const bool apresOuvre = p.JoursOuvres[static_cast<std::size_t>(apres)];
  const int jourAvant = RangDuJourOuvre(p, avant);
  const int jourApres = RangDuJourOuvre(p, apres);
  std::int32_t p0 = s0;
  std::int32_t p1 = s1;
  if (avantOuvre) {
    p0 = jourAvant * ppj;
    if (jour > 0) Ensemble256::Inclure(JoursMarques_, jour - 1);
  }
  if (apresOuvre) {
    p1 = jourApres * ppj + ppj - 1;
    if (jour < g.NombreJours - 1) Ensemble256::Inclure(JoursMarques_, jour + 1);
  }
  const int raison = c.RaisonEffective(19);
  const TIdentifiantsSource source = Couple_.Source();
  DefinirPorteeViolation(s0, s1, -1, -1, PlageJour);
  valeurs.InterdireCouvrantSemaines(v, s0, source, true, true, raison, c.SemainesLien(), nullptr,
                                    c.Duree, s1);
  auto interdireJour = [&](int j) {
    if (j < 0 || j >= g.NombreJours) return;
    for (std::int32_t s = j * ppj; s < (j + 1) * ppj; ++s)
      valeurs.InterdireSemaines(v, s, source, true, true, raison);
  };
  DefinirPorteeViolation(std::min(p0, s0), s1, -1, -1, PlageJour);
  if (avantOuvre) interdireJour(jourAvant);
  DefinirPorteeViolation(s0, std::max(p1, s1), -1, -1, PlageJour);
  if (apresOuvre) interdireJour(jourApres);
}

void TContrainteDeuxJoursMatiere::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                              TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  const std::int32_t ppj = g.PlacesParJour;
  const int jours = std::min(g.NombreJours, 7);
  const TRaisons indisponible = RaisonsIndisponibilite();
  // A day where the course can start nowhere but on an unavailability is
  // no free day.
  for (int j = 0; j < jours; ++j) {
    bool libre = false;
    for (std::int32_t o = 0; o + c.Duree <= ppj && !libre; ++o)
      libre = (valeurs.Raisons(j * ppj + o, semaines) & indisponible) == 0;
    if (!libre) Ensemble256::Inclure(JoursMarques_, j);
  }
  auto marque = [&](int j) { return Ensemble256::Contient(JoursMarques_, j); };
  // The first run of free days from the start of the week, then the first
  // from its end down to where the first one stopped.
  std::array<int, 7> l1{};
  std::array<int, 7> l2{};
  int n1 = 0;
  int n2 = 0;
  int j = 0;
  while (j < jours && marque(j)) ++j;
  while (j < jours && !marque(j)) l1[static_cast<std::size_t>(n1++)] = j++;
  const int arret = j;
  int k = jours - 1;
  while (k >= arret && marque(k)) --k;
  while (k >= arret && !marque(k)) l2[static_cast<std::size_t>(n2++)] = k--;
  const std::int32_t decalage = n1 < n2 ? 0 : n1 > n2 ? -400 : -200;
  static constexpr std::array<std::int32_t, 4> T{0, -10000, -4000, -6000};
  std::array<std::int32_t, 7> a{};
  // The ends of a run of free days are worth more than its middle.
  auto repartir = [&](const std::array<int, 7>& l, int n, std::int32_t o) {
    for (int x = 0; n > 0 && x <= n / 2; ++x) {
      const std::int32_t montant = T[static_cast<std::size_t>(x)] + o;
      a[static_cast<std::size_t>(l[static_cast<std::size_t>(x)])] += montant;
      if (n - 1 - x != x)
        a[static_cast<std::size_t>(l[static_cast<std::size_t>(n - 1 - x)])] += montant;
    }
  };
  repartir(l1, n1, decalage);
  repartir(l2, n2, -decalage);
  if (jours > 0 && !marque(0)) a[0] += 1000;
  if (jours > 0 && !marque(jours - 1)) a[static_cast<std::size_t>(jours - 1)] += 1000;
  for (int d = 0; d < jours; ++d) {
    const std::int32_t montant = a[static_cast<std::size_t>(d)];
    if (montant == 0) continue;
    for (std::int32_t s = d * ppj; s < (d + 1) * ppj; ++s)
      valeurs.AjouterValeurSemaines(semaines, s, true, 0, montant);
  }
  TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

void TContrainteDeuxJoursMatiere::DefinirPorteeViolation(std::int32_t premiere,
                                                         std::int32_t derniere,
                                                         std::int32_t finFenetre,
                                                         std::int32_t debutFenetre,
                                                         std::uint8_t plage) {
  TContrainteIndirecteCours::DefinirPorteeViolation(premiere, derniere, finFenetre, debutFenetre,
                                                    plage);
  Violable.DefinirContrainteMatiere(Couple_.Numero(MatieresDeuxJours));
}

// Forbidden succession

TContrainteSuccessionMatieres::TContrainteSuccessionMatieres(TContrainteCoupleMatieres* couple)
    : TContrainteIndirecteCours(Plage(14, 14), couple, 14), Couple_(*couple) {}

void TContrainteSuccessionMatieres::Appliquer(TValeursPlaces& valeurs, TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const TGeometrie& g = c.Geometrie;
  const std::int32_t p = c.PlaceCours(CoursLie);
  if (p < 0 || p >= g.PlacesParSemaine || !c.EstPlaceDuJourEvalue(p)) return;
  const bool t1 = Couple_.CoursLieEnseigneMatiere1();
  const bool t2 = Couple_.CoursLieEnseigneMatiere2();
  if (!t1 && !t2) return;
  const TSemaines v = semaines & Couple_.SemainesCouple();
  const std::int32_t ppj = g.PlacesParJour;
  const std::int32_t h = g.PlacesParHeure;
  const std::int32_t o = p % ppj;
  const std::int32_t b = p - o;
  const std::int32_t n = o + m.Duree[CoursLie];
  const int raison = c.RaisonEffective(14);
  const TIdentifiantsSource source = Couple_.Source();
  const std::span<const TSemaines> lien = c.SemainesLien();
  DefinirPorteeViolation(b, b + ppj - 1, -1, -1, PlageJour);
  if (c.Parente == CoursParent) {
    // Offset j of the course at offset x of the day, unless it would
    // overlap the linked course there.
    auto interdire = [&](int w, std::int32_t j, std::int32_t x, std::uint32_t maitre,
                         std::uint32_t esclave) {
      if (x < j || x >= ppj) return;
      const auto d = static_cast<std::size_t>(x - j);
      if (d < lien.size() && Hebdo::Contient(lien[d], w)) return;
      Violable.DefinirSuccession(maitre, esclave);
      valeurs.Interdire(w, b + x - j, source, true, true, raison);
    };
    c.Index().PourChaque(v, [&](int w, int) {
      for (std::int32_t j = 0; j < c.Duree; ++j) {
        const TEntreeCouple& e = Couple_.Entree(w, j);
        for (std::int32_t i = 0; i < h; ++i) {
          if (t1 && e.Matiere2) interdire(w, j, n + i, CoursLie, e.Cours);
          if (t2 && e.Matiere1 && i < o) interdire(w, j, o - i - 1, e.Cours, CoursLie);
        }
      }
    });
    return;
  }
  TSemaines apres = 0;
  TSemaines avant = 0;
  Hebdo::PourChaque(v, [&](int w) {
    const TEntreeCouple& e = Couple_.EntreeSemaine(w);
    if (t1 && e.Matiere2) apres |= Hebdo::Seule(w);
    if (t2 && e.Matiere1) avant |= Hebdo::Seule(w);
  });
  if (apres != 0 && n <= ppj - 1) {
    const std::int32_t derniere = std::min(n + h - 1, ppj - 1);
    Violable.DefinirSuccession(CoursLie, c.Cours);
    valeurs.InterdireCouvrantSemaines(apres, b + n, source, true, true, raison, lien, nullptr,
                                      c.Duree, b + derniere);
  }
  if (avant != 0 && o > 0) {
    const std::int32_t premiere = h < o ? o - h : 0;
    Violable.DefinirSuccession(c.Cours, CoursLie);
    valeurs.InterdireCouvrantSemaines(avant, b + premiere, source, true, true, raison, lien,
                                      nullptr, c.Duree, b + o - 1);
  }
}

void TContrainteSuccessionMatieres::DefinirPorteeViolation(std::int32_t premiere,
                                                           std::int32_t derniere,
                                                           std::int32_t finFenetre,
                                                           std::int32_t debutFenetre,
                                                           std::uint8_t plage) {
  TContrainteIndirecteCours::DefinirPorteeViolation(premiere, derniere, finFenetre, debutFenetre,
                                                    plage);
  Violable.DefinirContrainteMatiere(Couple_.Numero(MatieresSuccessionInterdite));
}

}  // namespace zem
