#include "solver/placement/WinContraintesCours.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "framework/Assertion.h"
#include "solver/placement/CustomDiagnostics.h"
#include "solver/placement/WinEvaluationRessource.h"
#include "solver/placement/WinRechercheCousins.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

namespace {

// What binds a child whose parent is not placed: the succession of
// subjects, the sites and the occupation, besides the reasons never relaxed.
TRaisons RaisonsParentNonPlace() {
  TRaisons r = 0;
  for (int i = 0; i <= 53; ++i)
    if (i != 14 && (i < 37 || i > 39) && i != 47) r |= RaisonSeule(i);
  return r;
}

// The first link's record from x on whose course's version is no longer
// the one it was read at, or the record that ends the resource's (of a
// version no course reaches). Apart, and not inline: most often one
// link or two of a resource that moved did, and the walk over the others,
// which writes nothing, then keeps the model's table of versions at hand
// rather than reading it again at each link.
template <class Suivi>
[[gnu::noinline]] std::uint32_t SuiviChange(const TModelePlacement& m, const Suivi* suivis,
                                            std::uint32_t x) {
  // By pointer: a rank of 32 bits would be widened again at each record.
  const Suivi* s = suivis + x;
  while (m.VersionCours(s->Cours) == s->Version) ++s;
  return static_cast<std::uint32_t>(s - suivis);
}

// n added to the longueur counts from debut on (none when longueur is not
// above 0). Apart: the walks that count one place keep no more at hand.
[[gnu::noinline]] void AjouterAuxPlaces(std::uint16_t* debut, std::int32_t longueur,
                                        std::uint16_t n) {
  for (std::int32_t q = 0; q < longueur; ++q)
    debut[q] = static_cast<std::uint16_t>(debut[q] + n);
}

void InsererTrie(std::vector<std::uint32_t>& liste, std::uint32_t n) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), n);
  if (it == liste.end() || *it != n) liste.insert(it, n);
}

}  // namespace

// TViolable

void TViolable::DefinirExcedents(const std::array<std::int32_t, 4>& excedents) {
  bool respecte = true;
  std::array<std::uint32_t, 4> octets{};
  for (std::size_t k = 0; k < excedents.size(); ++k) {
    const std::int32_t e = std::clamp(excedents[k], -128, 127);
    respecte = respecte && e <= 0;
    octets[k] = static_cast<std::uint32_t>(static_cast<std::uint8_t>(static_cast<std::int8_t>(e)));
  }
  const std::uint32_t p0 = (respecte ? 1u : 0u) | (octets[0] << 8) | (octets[1] << 16) |
                           (octets[2] << 24);
  Penalite = {static_cast<std::int32_t>(p0), static_cast<std::int32_t>(octets[3])};
}

void TViolable::DefinirPortee(const TGeometrie& g, std::int32_t premiere, std::int32_t derniere,
                              std::int32_t finFenetre, std::int32_t debutFenetre,
                              std::uint8_t plage) {
  const std::int32_t ppj = g.PlacesParJour > 0 ? g.PlacesParJour : 1;
  Descripteur_.DebutPlage = static_cast<std::uint32_t>(premiere);
  Descripteur_.LongueurPlage = static_cast<std::uint32_t>(derniere - premiere + 1);
  Descripteur_.PremierJour = premiere / ppj;
  Descripteur_.DernierJour = derniere / ppj;
  Descripteur_.Plage = plage;
  Descripteur_.LongueurDP = 0;
  if (debutFenetre == -1 || finFenetre == debutFenetre || finFenetre < debutFenetre) {
    // No lunch window: the rule gave none (no half-board on that day, or a
    // rule that does not look at the lunch range).
    Descripteur_.DebutDP = g.PlacesParSemaine;
  } else {
    Descripteur_.DebutDP = Descripteur_.PremierJour * ppj + debutFenetre;
    Descripteur_.LongueurDP = finFenetre - debutFenetre;
  }
}

void TViolable::PorteeSemaine(const TGeometrie& g) {
  Descripteur_.DebutPlage = 0;
  Descripteur_.LongueurPlage = static_cast<std::uint32_t>(g.PlacesParSemaine);
  Descripteur_.PremierJour = 0;
  Descripteur_.DernierJour = g.NombreJours - 1;
  Descripteur_.Plage = PlageSemaine;
  Descripteur_.DebutDP = g.PlacesParSemaine;
  Descripteur_.LongueurDP = 0;
}

void TViolable::Decrire(TDescripteurViolation& descripteur, std::array<std::int32_t, 2>& penalite,
                        std::int32_t& reserve) const {
  descripteur = Descripteur_;
  penalite = Penalite;
  reserve = 0;
}

// TContrainteCours

TContrainteCours::TContrainteCours(TRaisons raisons, TContrainte* parent,
                                   std::uint8_t typeViolation)
    : TContrainte(raisons, parent), Violable(typeViolation, this) {}

// TContrainteIndirecteCours

TContrainteIndirecteCours::TContrainteIndirecteCours(TRaisons raisons, TContrainte* parent,
                                                     std::uint8_t typeViolation)
    : TContrainteIndirecte(raisons, parent), Violable(typeViolation, this) {}

void TContrainteIndirecteCours::DefinirPorteeViolation(std::int32_t premiere, std::int32_t derniere,
                                                       std::int32_t finFenetre,
                                                       std::int32_t debutFenetre,
                                                       std::uint8_t plage) {
  Violable.DefinirPortee(ContexteCours().Geometrie, premiere, derniere, finFenetre, debutFenetre,
                         plage);
}

std::span<const TSemaines> TContrainteIndirecteCours::TableJour(int jour) const {
  const TGeometrie& g = ContexteCours().Geometrie;
  if (jour < 0 || jour >= g.NombreJours ||
      TablesJours_.size() < static_cast<std::size_t>((jour + 1) * g.PlacesParJour))
    return {};
  return std::span<const TSemaines>(TablesJours_)
      .subspan(static_cast<std::size_t>(jour * g.PlacesParJour),
               static_cast<std::size_t>(g.PlacesParJour));
}

std::span<const TSemaines> TContrainteIndirecteCours::TableJourChargee(int jour) const {
  if (jour >= 0 && jour < 64 && (JoursCharges_ & (std::uint64_t{1} << jour)) == 0) return {};
  return TableJour(jour);
}

void TContrainteIndirecteCours::ChargerTableJour() {
  TContexteContraintesCours& c = ContexteCours();
  if (!c.TableLiensExiste() || CoursLie == 0) return;
  const std::int32_t place = c.PlaceCours(CoursLie);
  const TGeometrie& g = c.Geometrie;
  if (place < 0 || place >= g.PlacesParSemaine) return;
  const int jour = place / g.PlacesParJour;
  const std::span<const TSemaines> lien = c.SemainesLien();
  if (TablesJours_.empty()) ViderTablesJours();
  for (std::size_t i = 0; i < lien.size() && i < static_cast<std::size_t>(g.PlacesParJour); ++i) {
    TablesJours_[static_cast<std::size_t>(jour * g.PlacesParJour) + i] |= lien[i];
    if (lien[i] != 0 && jour < 64) JoursCharges_ |= std::uint64_t{1} << jour;
  }
}

void TContrainteIndirecteCours::AppliquerAuxCoursLies(std::span<const std::uint32_t> liens,
                                                      TValeursPlaces& valeurs, TSemaines semaines) {
  // Whether the values read the violation record, asked once for the walk.
  const bool violations = valeurs.MarqueSesPlaces();
  if (violations) Violable.Initialiser(valeurs, semaines);
  valeurs.DefinirIgnorerDomaine(true);
  PrendreValeursIntermediaires(valeurs, semaines);
  ParcourirCoursLies(liens, valeurs, semaines, violations);
  if (violations) Violable.Initialiser(valeurs, semaines);
  valeurs.DefinirIgnorerDomaine(true);
  RendreValeursIntermediaires(valeurs, semaines);
}

void TContrainteIndirecteCours::ParcourirLiensPrepares(std::span<const TLienPrepare> prepares,
                                                       std::span<const std::uint32_t> liens,
                                                       TValeursPlaces& valeurs,
                                                       TSemaines semaines) {
  const bool violations = valeurs.MarqueSesPlaces();
  ParcourirPrepares(prepares, liens, semaines, [&](const TLienPrepare& p, TSemaines v) {
    if (violations) Violable.Initialiser(valeurs, semaines);
    PlaceLie_ = p.Place;
    PlaceLieConnue_ = true;
    Appliquer(valeurs, v);
  });
  PlaceLieConnue_ = false;
}

void TContrainteIndirecteCours::ParcourirCoursLies(std::span<const std::uint32_t> liens,
                                                   TValeursPlaces& valeurs, TSemaines semaines,
                                                   bool violations) {
  ZEM_ASSERT(violations == valeurs.MarqueSesPlaces());
  TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const std::span<const TJeuDeContraintesCours::TLienPrepare> prepares =
      JeuCours().LiensPrepares(liens);
  // Only values that mark their own way read the violation record (the
  // relaxations): the others leave it as the walk's start made it.
  if (!prepares.empty()) {
    // The links of the current resource: what each rule reads of them was
    // found once for all the rules. A rule's own walk of them reads no
    // violation record.
    if (violations)
      TContrainteIndirecteCours::ParcourirLiensPrepares(prepares, liens, valeurs, semaines);
    else
      ParcourirLiensPrepares(prepares, liens, valeurs, semaines);
  } else {
    for (std::uint32_t lien : liens) {
      if (lien == 0 || lien >= m.LienCours.size()) continue;
      const std::uint32_t cours = m.LienCours[lien];
      if (!m.EstCours(cours)) continue;
      c.ChercherLien(lien);
      const TSemaines v = semaines & m.LienSemaines[lien] & c.DomaineCoursCourant(cours);
      if (v == 0) continue;
      if (violations) Violable.Initialiser(valeurs, semaines);
      CoursLie = cours;
      LienLie = lien;
      Appliquer(valeurs, v);
    }
  }
  CoursLie = 0;
  LienLie = 0;
}

// TJeuDeContraintesCours

TJeuDeContraintesCours::TJeuDeContraintesCours(std::unique_ptr<TContexteContraintesCours> contexte)
    : TJeuDeContraintes(std::move(contexte)),
      Cousins_(ContexteCours().Modele()),
      Liees_(ContexteCours().Modele()) {}

TJeuDeContraintesCours::~TJeuDeContraintesCours() {
  // The values of the replacement tests before their pool.
  ValeursRemplacement_.reset();
}

void TJeuDeContraintesCours::RemplirCours(std::uint32_t cours, TSemaines semaines) {
  TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = Modele();
  c.Cours = cours;
  c.Duree = m.Duree[cours];
  c.NonUrgence = m.NonUrgence[cours];
  c.CoursPere = m.CoursPere[cours];
  c.Periode = m.Periode[cours];
  c.Parente = m.Parente[cours];
  c.Site = SiteEssaye_ != 0 ? SiteEssaye_ : m.SiteDuCours(cours, semaines);
  c.Genre = GenreGroupe;
  c.Ressource = 0;
}

void TJeuDeContraintesCours::PreparerContexte(int mode, bool avecDiagnostic,
                                              TRaisons raisonsAssouplies) {
  TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = Modele();
  std::uint8_t d = 0;
  if (avecDiagnostic) d |= EvaluationDiagnostic;
  if (mode == ModeDeplacement) d |= CoursPlacesDeplacables;
  if (mode == ModeNormal || mode == ModeDeplacement) d |= EvaluationComplete;
  if (mode == ModeUnePlace) d |= EvaluationUnePlace;
  if (mode == ModeRemplacementRessource) d |= RemplacementRessource;
  if (mode == ModePermutation) d |= RecherchePermutation;
  c.Drapeaux = d;
  if (mode != ModeUnePlace) {
    c.PlaceEvaluee = c.Geometrie.PlacesParSemaine;
    c.JourEvalue = c.Geometrie.NombreJours;
  }
  c.CreerTableLiens();
  c.Matieres.clear();
  CoursEvalues_.clear();
  c.ParentNonPlace = false;
  if (c.Parente == CoursFils && m.EstCours(c.CoursPere)) {
    const std::uint8_t etat = m.Etat[c.CoursPere];
    c.ParentNonPlace = etat == EnEchec || etat == NonPlace;
    if (c.ParentNonPlace) raisonsAssouplies |= RaisonsParentNonPlace();
  }
  c.DefinirRaisonsAssouplies(raisonsAssouplies);
  // The rules the model's settings keep inactive stay out of the resources'
  // walks while the settings hold.
  FiltrerNiveaux();
  RessourcePreparee_ = false;
  NombreJours_ = 0;
  ++Emploi_;
}

const TMasqueCours& TJeuDeContraintesCours::ChercherMasqueCours(
    std::uint32_t cours, TSemaines semaines, bool decalageUnique, std::uint8_t genreCompte,
    std::uint32_t ressourceComptee, std::uint8_t genreRetenu, std::uint32_t ressourceRetenue,
    TMasqueCours& brouillon) {
  const TModelePlacement& m = Modele();
  const TIndexSemaines& index = ContexteCours().Index();
  const auto construire = [&](TMasqueCours& masque) {
    masque.Construire(m, index, cours, semaines, decalageUnique, genreCompte, ressourceComptee,
                      genreRetenu, ressourceRetenue);
  };
  if (!m.EstCours(cours)) {
    construire(brouillon);
    return brouillon;
  }
  if (MasquesGardes_.size() <= cours) MasquesGardes_.resize(static_cast<std::size_t>(cours) + 1);
  TMasquesDuCours& k = MasquesGardes_[cours];
  const std::uint64_t structure = m.GenerationStructure();
  std::uint64_t version = m.VersionCours(cours);
  if (k.VersionVue != version || k.StructureVue != structure) {
    // What the masks read of the course and its family, compared with what
    // they were built from.
    EmpreinteMasque(cours, Empreinte_);
    if (k.StructureVue != structure || Empreinte_ != k.Empreinte) {
      k.VersionMasques = version;
      k.StructureVue = structure;
      k.Empreinte.swap(Empreinte_);
    }
    k.VersionVue = version;
  }
  version = k.VersionMasques;
  const auto memeCle = [&](const TMasqueGarde& g) {
    return g.Semaines == semaines && g.Index == index.Semaines() &&
           g.RessourceComptee == ressourceComptee && g.RessourceRetenue == ressourceRetenue &&
           g.GenreCompte == genreCompte && g.GenreRetenu == genreRetenu &&
           g.DecalageUnique == decalageUnique;
  };
  const std::size_t n = k.Gardes.size();
  std::size_t i = n;
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t x = k.Suivant + j < n ? k.Suivant + j : k.Suivant + j - n;
    if (memeCle(k.Gardes[x])) {
      i = x;
      break;
    }
  }
  if (i < n && k.Gardes[i].Structure == structure && k.Gardes[i].Version == version) {
#ifdef ZEM_INVARIANTS
    construire(VerificationMasque_);
    ZEM_ASSERT_MSG(VerificationMasque_.MemeContenu(*k.Gardes[i].Masque),
                   "a course's mask kept for a resource is the one its fields give");
#endif
    k.Gardes[i].Emploi = Emploi_;
    k.Suivant = i + 1 < n ? i + 1 : 0;
    return *k.Gardes[i].Masque;
  }
  // A mask out of date that a walk under way holds stays as it is; beyond
  // the masks a course keeps, the scratch serves.
  if (i < n && k.Gardes[i].Emploi == Emploi_) i = n;
  if (i == n) {
    if (n >= MasquesGardesParCours) {
      construire(brouillon);
      return brouillon;
    }
    TMasqueGarde g;
    g.Semaines = semaines;
    g.Index = index.Semaines();
    g.RessourceComptee = ressourceComptee;
    g.RessourceRetenue = ressourceRetenue;
    g.GenreCompte = genreCompte;
    g.GenreRetenu = genreRetenu;
    g.DecalageUnique = decalageUnique;
    k.Masques.push_back(std::make_unique<TMasqueCours>());
    g.Masque = k.Masques.back().get();
    k.Gardes.push_back(g);
  }
  TMasqueGarde& e = k.Gardes[i];
  ZEM_ASSERT(e.Masque == k.Masques[i].get());
  construire(*e.Masque);
  e.Structure = structure;
  e.Version = version;
  e.Emploi = Emploi_;
  k.Suivant = i + 1 < k.Gardes.size() ? i + 1 : 0;
  return *e.Masque;
}

void TJeuDeContraintesCours::EmpreinteMasque(std::uint32_t cours,
                                             std::vector<std::uint64_t>& empreinte) const {
  const TModelePlacement& m = Modele();
  empreinte.clear();
  // A course's duration, potential weeks and links' weeks, and but for a
  // simple course its week kind (of a child within a parent's mask, its
  // place in the parent too).
  const auto ajouter = [&](std::uint32_t x, bool place) {
    empreinte.push_back(static_cast<std::uint32_t>(m.Duree[x]));
    if (m.Parente[x] != CoursSimple) empreinte.push_back(m.Periode[x]);
    empreinte.push_back(m.DomainePotentiel[x]);
    if (place) empreinte.push_back(static_cast<std::uint32_t>(m.Place[x]));
    for (const std::uint32_t l : m.LiensDuCours(x)) empreinte.push_back(m.LienSemaines[l]);
  };
  ajouter(cours, false);
  if (m.Parente[cours] == CoursParent) {
    for (const std::uint32_t fils : m.Enfants(cours)) ajouter(fils, true);
  } else if (m.Parente[cours] == CoursFils && m.EstCours(m.CoursPere[cours])) {
    empreinte.push_back(m.Periode[m.CoursPere[cours]]);
  }
}

void TJeuDeContraintesCours::CompterCoursApparie(std::uint32_t coursPere, bool semainesCommunes) {
  if (!Drapeau(EvaluationComplete)) return;
  const auto it = std::lower_bound(CoursEvalues_.begin(), CoursEvalues_.end(), coursPere);
  if (it != CoursEvalues_.end() && *it == coursPere) return;
  CoursEvalues_.insert(it, coursPere);
  if (JoursAExclure > 0 && semainesCommunes) --JoursAExclure;
}

void TJeuDeContraintesCours::TerminerContexte() {
  // The table of the linked courses' weeks is emptied, not freed: the next
  // evaluation uses its memory again.
  ContexteCours().CreerTableLiens();
  ContexteCours().Matieres.clear();
  ContexteCours().Masque = nullptr;
}

void TJeuDeContraintesCours::EvaluerCours(std::uint32_t cours, TSemaines semaines, int mode,
                                          TValeursPlaces& valeurs, TRaisons raisonsAssouplies,
                                          TCustomDiagnostics* diagnostics,
                                          TCustomDiagnostics* diagnosticsAssouplis) {
  if (!Modele().EstCours(cours)) return;
  RemplirCours(cours, semaines);
  PreparerContexte(mode, diagnostics != nullptr, raisonsAssouplies);
  valeurs.Initialiser(&ContexteCours(), diagnostics, !Drapeau(RecherchePermutation), semaines,
                      diagnostics != nullptr ? diagnosticsAssouplis : nullptr);
  AppliquerContraintes(semaines, valeurs);
  TerminerContexte();
}

void TJeuDeContraintesCours::EvaluerCoursAPlace(std::uint32_t cours, TSemaines semaines,
                                                std::int32_t place, TCustomDiagnostics* diagnostics,
                                                TRaisons raisonsAssouplies,
                                                TValeursPlaces& valeurs) {
  TContexteContraintesCours& c = ContexteCours();
  c.PlaceEvaluee = place;
  c.JourEvalue = c.Geometrie.PlacesParJour > 0 ? place / c.Geometrie.PlacesParJour : 0;
  c.SemainesPlace = semaines;
  semaines = SemainesAEvaluer(cours, semaines);
  EvaluerCours(cours, semaines, ModeUnePlace, valeurs, raisonsAssouplies, diagnostics);
}

void TJeuDeContraintesCours::EvaluerCoursCourantAPlace(std::uint32_t cours, TSemaines semaines,
                                                       TValeursPlaces& valeurs,
                                                       TRaisons raisonsAssouplies) {
  const TModelePlacement& m = Modele();
  if (!m.EstCours(cours)) return;
  EvaluerCoursAPlace(cours, semaines & m.DomaineCours[cours], m.Place[cours], nullptr,
                     raisonsAssouplies, valeurs);
}

void TJeuDeContraintesCours::EvaluerCoursUnitaire(std::uint32_t cours, TSemaines semaines,
                                                  TValeursPlaces& valeurs,
                                                  TCustomDiagnostics* diagnostics) {
  const TModelePlacement& m = Modele();
  if (!m.EstCours(cours)) return;
  semaines &= m.DomainePotentiel[cours];
  RemplirCours(cours, semaines);
  TContexteContraintesCours& c = ContexteCours();
  c.Duree = 1;
  c.Parente = CoursSimple;
  c.CoursPere = cours;
  TRaisons assouplies = 0;
  for (int r = 4; r <= 41; ++r)
    if (r < 29 || r > 32) assouplies |= RaisonSeule(r);
  PreparerContexte(ModeEvaluationSeule, diagnostics != nullptr, assouplies);
  valeurs.Initialiser(&c, diagnostics, true, semaines);
  AppliquerContraintes(semaines, valeurs);
  TerminerContexte();
}

TSemaines TJeuDeContraintesCours::SemainesAEvaluer(std::uint32_t cours, TSemaines semaines,
                                                   bool periodesEntieres) const {
  const TModelePlacement& m = Modele();
  if (!m.EstCours(cours)) return 0;
  const TSemaines s = m.Fractionnable[cours] != 0 || !periodesEntieres
                          ? m.DomainePotentiel[cours] & semaines
                          : m.DomainePotentiel[cours];
  return ContexteCours().Index().Semaines() &
         m.SemainesDesPeriodesRencontrees(s, m.CalendrierCours[cours]);
}

bool TJeuDeContraintesCours::RessourcePossible(std::uint32_t cours, std::uint8_t genre,
                                               std::uint32_t ressource, TSemaines& semainesBloquees,
                                               TSemaines semaines, std::uint32_t ancienneRessource,
                                               std::uint8_t ancienGenre) {
  const TModelePlacement& m = Modele();
  TContexteContraintesCours& c = ContexteCours();
  if (!m.EstCours(cours)) return true;
  // The weeks that stand for the periods of the course's open weeks: its
  // potential weeks within those of its calendar's displayed period (all of
  // them in a model without one).
  TSemaines ouvertes = m.DomainePotentiel[cours];
  if (cours < m.SemainesCourantesCours.size() && m.SemainesCourantesCours[cours] != 0)
    ouvertes &= m.SemainesCourantesCours[cours];
  const TSemaines r = semaines & SemainesAEvaluer(cours, ouvertes, false);
  if (r == 0) return true;
  TValeursPlaces& valeurs = ValeursRemplacement();
  // The weeks of r whose reasons at the place meet the reasons: those of
  // the course's half for a fortnight course, which is not there in the
  // other half's.
  auto bloquees = [&](std::uint32_t x, TRaisons raisons) {
    TSemaines b = 0;
    const std::int32_t place = m.PlaceCours(x);
    if (place >= c.Geometrie.PlacesParSemaine) return b;
    Hebdo::PourChaque(r & m.DomaineDeSemaine(m.Periode[x]), [&](int w) {
      if ((valeurs.Raisons(place, Hebdo::Seule(w)) & raisons) != 0) b |= Hebdo::Seule(w);
    });
    return b;
  };
  const TRaisons occupation = RaisonSeule(47) | RaisonSeule(48) | RaisonSeule(49);
  const bool pere = m.Parente[cours] == CoursParent;
  if (pere && ancienneRessource != 0 &&
      !m.RessourceDansCours(cours, ancienGenre, ancienneRessource, r, true))
    ancienneRessource = 0;
  if (!pere || ancienneRessource != 0) {
    EvaluerRemplacementRessource(cours, genre, ressource, nullptr, ancienneRessource, ancienGenre,
                                 r, valeurs);
    const TSemaines b = bloquees(cours, occupation);
    semainesBloquees |= b;
    return b == 0;
  }
  if (ancienGenre != 0) {
    for (std::uint32_t fils : m.Enfants(cours)) {
      EvaluerRemplacementRessource(fils, genre, ressource, nullptr, 0, ancienGenre, r, valeurs);
      const TSemaines b = bloquees(fils, occupation);
      if (b != 0) {
        semainesBloquees |= b;
        return false;
      }
    }
    return true;
  }
  EvaluerRemplacementRessource(cours, genre, ressource, nullptr, 0, 0, r, valeurs);
  TRaisons raisons = occupation | RaisonSeule(51);
  for (int x = 37; x <= 41; ++x) raisons |= RaisonSeule(x);
  const TSemaines b = bloquees(cours, raisons);
  semainesBloquees |= b;
  return b == 0;
}

TValeursPlaces& TJeuDeContraintesCours::ValeursRemplacement() {
  if (ValeursRemplacement_ == nullptr) {
    const TContexteContraintesCours& c = ContexteCours();
    ReserveRemplacement_ = std::make_unique<TReserveVI>();
    ValeursRemplacement_ =
        std::make_unique<TValeursPlaces>(c.Geometrie, c.Index(), *ReserveRemplacement_);
  }
  return *ValeursRemplacement_;
}

bool TJeuDeContraintesCours::ConflitAjoutRessource(std::uint32_t cours, std::uint8_t genre,
                                                   std::uint32_t ressource, TRaisons& violees,
                                                   TSemaines semaines) {
  violees = 0;
  const TModelePlacement& m = Modele();
  if (!m.EstCours(cours) || !EstCoursPlace(m, cours) || m.Duree[cours] <= 0) return false;
  const std::int32_t place = m.PlaceCours(cours);
  if (place < 0 || place >= ContexteCours().Geometrie.PlacesParSemaine) return false;
  // A fortnightly course is read in the weeks of its half only: the other
  // half's courses are never in its way.
  const TSemaines w = semaines & SemainesAEvaluer(cours, m.DomaineCours[cours], false) &
                      m.DomaineDeSemaine(m.Periode[cours]);
  if (w == 0) return false;
  TValeursPlaces& valeurs = ValeursRemplacement();
  // Nothing replaced: the resource comes in addition to the course's own.
  EvaluerRemplacementRessource(cours, genre, ressource, nullptr, 0, 0, w, valeurs);
  constexpr TRaisons occupation =
      RaisonSeule(45) | RaisonSeule(47) | RaisonSeule(48) | RaisonSeule(49);
  const TRaisons raisons = valeurs.Raisons(place, w);
  violees = raisons & ~occupation;
  return (raisons & occupation) != 0;
}

void TJeuDeContraintesCours::SitesIncompatibles(std::uint32_t cours,
                                                std::span<const std::uint32_t> candidats,
                                                bool avecSitesDuCours,
                                                std::vector<std::uint32_t>& resultat,
                                                TSemaines semaines, bool sansEvaluation) {
  const TModelePlacement& m = Modele();
  TContexteContraintesCours& c = ContexteCours();
  resultat.clear();
  if (!m.EstCours(cours)) return;
  semaines &= m.DomainePotentiel[cours];
  const auto retenu = [&](std::uint32_t site) {
    return std::find(resultat.begin(), resultat.end(), site) != resultat.end();
  };
  if (avecSitesDuCours) {
    std::vector<std::uint32_t> siens;
    if (sansEvaluation) siens.push_back(m.SiteCours[cours]);
    for (const std::uint32_t l : m.LiensDuCours(cours))
      if (m.LienGenre[l] == GenreSalle) siens.push_back(m.SiteDeSalle(m.LienRessource[l]));
    for (const std::uint32_t site : candidats)
      if (std::find(siens.begin(), siens.end(), site) == siens.end() && !retenu(site))
        resultat.push_back(site);
  }
  if (sansEvaluation || !EstCoursPlace(m, cours)) return;
  const std::int32_t place = m.PlaceCours(cours);
  const TSemaines w = semaines & m.DomaineCours[cours] & c.Index().Semaines();
  if (place < 0 || place >= c.Geometrie.PlacesParSemaine || w == 0) return;
  ValeursRemplacement();
  // Every reason relaxed but the sites'.
  TRaisons assouplies = 0;
  for (int r = 0; r <= 55; ++r)
    if (r < 37 || r > 39) assouplies |= RaisonSeule(r);
  const TRaisons sites = RaisonSeule(37) | RaisonSeule(38) | RaisonSeule(39);
  for (const std::uint32_t site : candidats) {
    if (site == 0 || retenu(site)) continue;
    SiteEssaye_ = site;
    try {
      EvaluerCoursAPlace(cours, w, place, nullptr, assouplies, *ValeursRemplacement_);
    } catch (...) {
      SiteEssaye_ = 0;
      throw;
    }
    SiteEssaye_ = 0;
    bool brise = false;
    Hebdo::PourChaque(w, [&](int semaine) {
      brise = brise || (ValeursRemplacement_->Raisons(place, Hebdo::Seule(semaine)) & sites) != 0;
    });
    if (brise) resultat.push_back(site);
  }
}

void TJeuDeContraintesCours::EvaluerRemplacementRessource(
    std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
    TCustomDiagnostics* diagnostics, std::uint32_t ancienneRessource, std::uint8_t ancienGenre,
    TSemaines semaines, TValeursPlaces& valeurs) {
  if (!Modele().EstCours(cours)) return;
  TContexteContraintesCours& c = ContexteCours();
  RemplirCours(cours, semaines);
  PreparerContexte(ModeRemplacementRessource, diagnostics != nullptr, 0);
  valeurs.Initialiser(&c, diagnostics, true, semaines);
  AppliquerNiveau(0, valeurs, semaines);
  c.GenreRemplace = ancienGenre;
  c.RessourceRemplacee = ancienneRessource;
  Valeurs_ = &valeurs;
  Semaines_ = semaines;
  // The new resource, then those linked to it as a course given to it
  // would occupy them.
  Liees_.Collecter(genre, ressource, false);
  EvaluerRessourceLiee(genre, ressource, semaines);
  {
    // A group is never evaluated itself: its classes and parts are its rules.
    struct TGarde {
      bool& Drapeau;
      ~TGarde() { Drapeau = false; }
    } garde{LieesSansOccupation_};
    LieesSansOccupation_ = genre != GenreGroupe;
    for (std::uint8_t g : {GenreClasse, GenrePartieDeClasse})
      for (std::uint32_t r : Liees_.Collectees(g))
        if (!(g == genre && r == ressource)) EvaluerRessourceLiee(g, r, semaines);
  }
  valeurs.MemoriserCle();
  Valeurs_ = nullptr;
  c.GenreRemplace = 0;
  c.RessourceRemplacee = 0;
  TerminerContexte();
}

const TJeuDeContraintesCours::TRessourcesDuCours& TJeuDeContraintesCours::RessourcesDuCours(
    std::uint32_t cours) {
  const TModelePlacement& m = Modele();
  const std::uint64_t structure = m.GenerationStructure();
  TRessourcesDuCours* k = &RessourcesHorsStructure_;
  if (structure != 0) {
    if (RessourcesDesCours_.size() <= cours)
      RessourcesDesCours_.resize(std::max<std::size_t>(cours + 1, m.Duree.size()));
    k = &RessourcesDesCours_[cours];
    if (k->Structure == structure) return *k;
  }
  const std::span<const std::uint32_t> liens = m.LiensDuCours(cours);
  k->Liens.assign(liens.begin(), liens.end());
  const auto cle = [&](std::uint32_t l) {
    return std::pair<std::uint8_t, std::uint32_t>{m.LienGenre[l], m.LienRessource[l]};
  };
  std::stable_sort(k->Liens.begin(), k->Liens.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return cle(a) < cle(b); });
  k->Ressources.clear();
  for (std::size_t i = 0; i < k->Liens.size(); ++i) {
    const auto [g, r] = cle(k->Liens[i]);
    if (k->Ressources.empty() || k->Ressources.back().Genre != g ||
        k->Ressources.back().Ressource != r)
      k->Ressources.push_back({g, r, 0});
    k->Ressources.back().Fin = static_cast<std::uint32_t>(i + 1);
  }
  k->Structure = structure;
  return *k;
}

void TJeuDeContraintesCours::CollecterRessources(std::uint32_t cours, TSemaines semaines) {
  const TModelePlacement& m = Modele();
  const TRessourcesDuCours& k = RessourcesDuCours(cours);
  Ressources_.clear();
  // A resource met in none of the weeks by any of its links is left out.
  std::size_t i = 0;
  for (const TRessourceDesLiens& r : k.Ressources) {
    TSemaines w = 0;
    for (; i < r.Fin; ++i) w |= m.LienSemaines[k.Liens[i]];
    w &= semaines;
    if (w != 0) Ressources_.push_back({r.Genre, r.Ressource, w});
  }
#ifdef ZEM_INVARIANTS
  // The same as the course's links merged one by one, then sorted.
  std::vector<TRessourceCours>& attendues = VerificationRessources_;
  attendues.clear();
  for (std::uint32_t l : m.LiensDuCours(cours)) {
    const TSemaines w = m.LienSemaines[l] & semaines;
    if (w == 0) continue;
    const std::uint8_t g = m.LienGenre[l];
    const std::uint32_t r = m.LienRessource[l];
    const auto it = std::find_if(attendues.begin(), attendues.end(),
                                 [&](const auto& x) { return x.Genre == g && x.Ressource == r; });
    if (it != attendues.end())
      it->Semaines |= w;
    else
      attendues.push_back({g, r, w});
  }
  std::sort(attendues.begin(), attendues.end(), [](const auto& a, const auto& b) {
    return a.Genre != b.Genre ? a.Genre < b.Genre : a.Ressource < b.Ressource;
  });
  ZEM_ASSERT_MSG(
      std::equal(attendues.begin(), attendues.end(), Ressources_.begin(), Ressources_.end(),
                 [](const auto& a, const auto& b) {
                   return a.Genre == b.Genre && a.Ressource == b.Ressource &&
                          a.Semaines == b.Semaines;
                 }),
      "the resources of a course, from its links kept by resource, are those its "
      "links give");
#endif
}

void TJeuDeContraintesCours::AppliquerContraintes(TSemaines semaines, TValeursPlaces& valeurs) {
  AppliquerNiveau(0, valeurs, semaines);
  AppliquerNiveau(1, valeurs, semaines);
  Valeurs_ = &valeurs;
  Semaines_ = semaines;
  CollecterRessources(ContexteCours().Cours, semaines);
  // The list is walked by index: it stays as it is through the walk.
  for (std::size_t i = 0; i < Ressources_.size(); ++i) {
    const TRessourceCours r = Ressources_[i];
    EvaluerRessourceLiee(r.Genre, r.Ressource, r.Semaines);
  }
  EvaluerJours();
  valeurs.MemoriserCle();
  Valeurs_ = nullptr;
}

inline std::int32_t TJeuDeContraintesCours::NombreMaxLiens(std::uint32_t cours,
                                                           std::uint8_t genre,
                                                           std::uint32_t ressource,
                                                           TSemaines semaines) {
  // What the search finds first when the count kept where it starts is
  // the resource's and holds.
  const TModelePlacement& m = Modele();
  if (m.EstCours(cours) && cours < MaxLiensGardes_.size()) {
    TMaxLiensDuCours& k = MaxLiensGardes_[cours];
    const std::size_t n = k.Gardes.size();
    const std::size_t x = k.Suivant;
    const std::uint64_t structure = m.GenerationStructure();
    if (x < n) {
      TMaxLiensGarde& g = k.Gardes[x];
      if (g.Ressource == ressource && g.Genre == genre && g.Semaines == semaines &&
          g.Structure == structure && g.Version == m.VersionCours(cours) && structure != 0) {
#ifdef ZEM_INVARIANTS
        ZEM_ASSERT_MSG(g.Nombre == m.NombreMaxLiens(cours, genre, ressource, semaines),
                       "the most links kept of a course to a resource are those the model counts");
#endif
        k.Suivant = x + 1 < n ? x + 1 : 0;
        DerniereGarde_ = &g;
        return g.Nombre;
      }
    }
  }
  return ChercherNombreMaxLiens(cours, genre, ressource, semaines);
}

inline const TMasqueCours& TJeuDeContraintesCours::MasqueCours(
    std::uint32_t cours, TSemaines semaines, bool decalageUnique, std::uint8_t genreCompte,
    std::uint32_t ressourceComptee, std::uint8_t genreRetenu, std::uint32_t ressourceRetenue,
    TMasqueCours& brouillon) {
  // What the search finds first when the mask kept where it starts is the
  // one asked for and holds, and what the course's masks read of it has not
  // been looked at again since.
  const TModelePlacement& m = Modele();
  if (m.EstCours(cours) && cours < MasquesGardes_.size()) {
    TMasquesDuCours& k = MasquesGardes_[cours];
    const std::size_t n = k.Gardes.size();
    const std::size_t x = k.Suivant;
    const std::uint64_t structure = m.GenerationStructure();
    if (x < n && k.VersionVue == m.VersionCours(cours) && k.StructureVue == structure) {
      TMasqueGarde& g = k.Gardes[x];
      if (g.Semaines == semaines && g.Index == ContexteCours().Index().Semaines() &&
          g.RessourceComptee == ressourceComptee && g.RessourceRetenue == ressourceRetenue &&
          g.GenreCompte == genreCompte && g.GenreRetenu == genreRetenu &&
          g.DecalageUnique == decalageUnique && g.Structure == structure &&
          g.Version == k.VersionMasques) {
#ifdef ZEM_INVARIANTS
        VerificationMasque_.Construire(m, ContexteCours().Index(), cours, semaines, decalageUnique,
                                       genreCompte, ressourceComptee, genreRetenu,
                                       ressourceRetenue);
        ZEM_ASSERT_MSG(g.Masque == k.Masques[x].get() && VerificationMasque_.MemeContenu(*g.Masque),
                       "a course's mask kept for a resource is the one its fields give");
#endif
        g.Emploi = Emploi_;
        k.Suivant = x + 1 < n ? x + 1 : 0;
        return *g.Masque;
      }
    }
  }
  return ChercherMasqueCours(cours, semaines, decalageUnique, genreCompte, ressourceComptee,
                             genreRetenu, ressourceRetenue, brouillon);
}

bool TJeuDeContraintesCours::EvaluerRessourceLiee(std::uint8_t genre, std::uint32_t ressource,
                                                  TSemaines liens) {
  const TModelePlacement& m = Modele();
  TContexteContraintesCours& c = ContexteCours();
  TSemaines w = Semaines_;
  if (!Drapeau(RemplacementRessource)) w &= liens;
  if (genre == GenreGroupe || w == 0) return false;
  if (c.Parente == CoursParent && genre == GenreClasse && !Drapeau(RemplacementRessource)) {
    PartiesDesFils_.clear();
    ClasseCourante_ = ressource;
    SemainesClasse_ = w;
    for (std::uint32_t fils : m.Enfants(c.Cours))
      for (std::uint32_t l : m.LiensDuCours(fils))
        if (m.LienGenre[l] == GenrePartieDeClasse && (m.LienSemaines[l] & w) != 0 &&
            m.ClassePartie(m.LienRessource[l]) == ressource)
          InsererTrie(PartiesDesFils_, m.LienRessource[l]);
    bool r = false;
    if (!PartiesDesFils_.empty()) {
      // The list is walked by index: a nested evaluation leaves it alone.
      for (std::size_t i = 0; i < PartiesDesFils_.size(); ++i)
        if (EvaluerRessource(GenrePartieDeClasse, PartiesDesFils_[i], w)) r = true;
    } else {
      r = EvaluerRessource(genre, ressource, w);
    }
    PartiesDesFils_.clear();
    ClasseCourante_ = 0;
    return r;
  }
  return EvaluerRessource(genre, ressource, w);
}

bool TJeuDeContraintesCours::EvaluerRessource(std::uint8_t genre, std::uint32_t ressource,
                                              TSemaines semaines) {
  const TModelePlacement& m = Modele();
  TContexteContraintesCours& c = ContexteCours();
  const bool remplacement = Drapeau(RemplacementRessource);
  // The sums a rule kept for the next are those of one walk: a walk begun
  // inside another (or after it, the placements changed since) counts its
  // own.
  c.OublierSommesJours();
  struct TFinDeParcours {
    TContexteContraintesCours& Contexte;
    ~TFinDeParcours() { Contexte.OublierSommesJours(); }
  } finDeParcours{c};
  c.Genre = genre;
  c.Ressource = ressource;
  c.MaxLiens = NombreMaxLiens(c.Cours, genre, ressource, semaines);
  TMaxLiensGarde* const garde = DerniereGarde_;
  RessourceAjoutee_ = 0;
  // The mask counts the course's own links to the resource; it covers the
  // places of the resource, or, for a resource given to the course, those of
  // the one it replaces (of the whole course when it replaces none).
  std::uint8_t genreMasque = genre;
  std::uint32_t ressourceMasque = ressource;
  if (remplacement) {
    const bool remplacee = c.GenreRemplace == genre && c.RessourceRemplacee == ressource;
    const bool englobante =
        genre == GenreSalle && c.GenreRemplace == GenreSalle &&
        m.RessourcesSeChevauchent(GenreSalle, c.RessourceRemplacee, GenreSalle, ressource);
    if (!remplacee && !englobante) {
      ++c.MaxLiens;
      RessourceAjoutee_ = 1;
    }
    if (c.RessourceRemplacee != 0) {
      genreMasque = c.GenreRemplace;
      ressourceMasque = c.RessourceRemplacee;
    } else {
      genreMasque = 0;
      ressourceMasque = 0;
    }
  }
  // The subjects are made the resource's below, or none when the course
  // has no place for it: the mask reads none of them.
  const TMasqueCours& masque = MasqueCours(c.Cours, semaines, c.Duree == 1, genre, ressource,
                                           genreMasque, ressourceMasque, Masque_);
  if (masque.EstVide()) {
    c.Matieres.clear();
    return false;
  }
  TSemaines utiles = 0;
  for (int i = 0; i < c.Duree; ++i) utiles |= masque.Semaines(i) & semaines;
  CollecterMatieres(semaines, garde);
  // A full evaluation weighs the days of a teacher, a class or a part of a
  // class: its picture is filled as its cousins are found and its rules
  // applied, then the course is tried at each place still possible.
  const bool jours = EvaluationRessource != nullptr && Drapeau(EvaluationComplete) &&
                     (genre == GenreProfesseur || EstClasseOuPartie(genre));
  if (jours) PreparerJours(genre, ressource);
  CollecterCoursLies(utiles, genre, ressource);
  c.Masque = &masque;
  // The rules that serve the resource's kind; the others are inactive for it.
  AppliquerNiveauxRessource(*Valeurs_, utiles, LiensRetenus(), genre);
  if (jours) {
    TJoursRessource& j = Jours_[NombreJours_];
    if (&masque == &Masque_) {
      j.Copie = Masque_;
      j.Garde = nullptr;
    } else {
      j.Garde = &masque;
    }
    j.Semaines = utiles;
    ++NombreJours_;
    RessourcePreparee_ = false;
  }
  if (genre == GenreSalle) EvaluerGroupesDeSalles(ressource, semaines);
  c.Masque = nullptr;
  NombreLiens_ = 0;
  NombrePrepares_ = 0;
  LiensLus_ = nullptr;
  PreparesLus_ = nullptr;
  return false;
}

void TJeuDeContraintesCours::EvaluerGroupesDeSalles(std::uint32_t ressource, TSemaines semaines) {
  const TModelePlacement& m = Modele();
  TContexteContraintesCours& c = ContexteCours();
  const bool remplacement = Drapeau(RemplacementRessource);
  // Every room group enclosing the room, outwards.
  std::size_t pas = m.GroupeDeSallesDeLaSalle.size();
  for (std::uint32_t g = m.GroupeDeSalles(ressource); g != 0 && pas-- > 0;
       g = m.GroupeDeSalles(g)) {
    c.Genre = GenreSalle;
    c.Ressource = g;
    // The course holds as many rooms of the group as it has links to rooms
    // inside it in one week.
    std::int32_t max = 0;
    Hebdo::PourChaque(semaines, [&](int w) {
      std::int32_t n = 0;
      for (std::uint32_t l : m.LiensDuCours(c.Cours))
        if (m.LienGenre[l] == GenreSalle && Hebdo::Contient(m.LienSemaines[l], w) &&
            m.RessourcesSeChevauchent(GenreSalle, m.LienRessource[l], GenreSalle, g))
          ++n;
      max = std::max(max, n);
    });
    c.MaxLiens = max;
    RessourceAjoutee_ = 0;
    std::uint8_t genreFiltre = GenreSalle;
    std::uint32_t filtre = g;
    if (remplacement) {
      const bool englobante =
          c.GenreRemplace == GenreSalle &&
          m.RessourcesSeChevauchent(GenreSalle, c.RessourceRemplacee, GenreSalle, g);
      if (!englobante) {
        ++c.MaxLiens;
        RessourceAjoutee_ = 1;
      }
      genreFiltre = c.GenreRemplace;
      filtre = c.RessourceRemplacee;
    }
    const TMasqueCours& masqueGroupe = MasqueCours(c.Cours, semaines, c.Duree == 1, GenreSalle, g,
                                                   genreFiltre, filtre, MasqueGroupe_);
    TSemaines w = 0;
    for (int i = 0; i < c.Duree; ++i) w |= masqueGroupe.Semaines(i) & semaines;
    CollecterCoursLies(w, GenreSalle, g);
    c.Masque = &masqueGroupe;
    AppliquerNiveauIndirect(4, *Valeurs_, LiensRetenus(), w);
  }
}

void TJeuDeContraintesCours::PreparerJours(std::uint8_t genre, std::uint32_t ressource) {
  if (NombreJours_ == Jours_.size()) {
    Jours_.emplace_back();
    Jours_.back().Jours = std::make_unique<TEvaluationRessource>(
        Modele(), EvaluationRessource->Parametres(), EvaluationRessource->Semaines());
    Jours_.back().Jours->PartagerJoursMemorises(*EvaluationRessource);
  }
  TJoursRessource& j = Jours_[NombreJours_];
  j.Jours->Preparer(genre, ressource, &EvaluationRessource->OccupationsProfesseurs);
  j.Genre = genre;
  j.Ressource = ressource;
  RessourcePreparee_ = true;
}

void TJeuDeContraintesCours::EvaluerJours() {
  TContexteContraintesCours& c = ContexteCours();
  // The context is left on the last resource whose rules ran.
  const std::uint8_t genre = c.Genre;
  const std::uint32_t ressource = c.Ressource;
  const auto debut = TempsRessources != nullptr && NombreJours_ > 0
                         ? std::chrono::steady_clock::now()
                         : std::chrono::steady_clock::time_point{};
  for (std::size_t k = 0; k < NombreJours_; ++k) {
    TJoursRessource& j = Jours_[k];
    c.Genre = j.Genre;
    c.Ressource = j.Ressource;
    c.Masque = &j.Masque();
    j.Jours->EvaluerRessourcePlaces(*Valeurs_, c, j.Semaines, j.Masque());
  }
  c.Masque = nullptr;
  c.Genre = genre;
  c.Ressource = ressource;
  if (TempsRessources != nullptr && NombreJours_ > 0)
    *TempsRessources += std::chrono::steady_clock::now() - debut;
  NombreJours_ = 0;
}

void TJeuDeContraintesCours::CollecterCoursLies(TSemaines semaines, std::uint8_t genre,
                                                std::uint32_t ressource) {
  NombreLiens_ = 0;
  LiensLus_ = nullptr;
  PreparesLus_ = nullptr;
  ClasseCourante_ =
      Drapeau(EvaluationComplete) && (genre == GenreClasse || genre == GenrePartieDeClasse)
          ? ressource
          : 0;
  // A child whose parent is not placed meets no cousin of the class.
  const TContexteContraintesCours& c = ContexteCours();
  ParcoursCousins_ = {semaines, genre, ressource, c.ParentNonPlace ? 0 : ClasseCourante_,
                      c.Cours, SallesDuGroupe};
  CoursDeLaClasse_.clear();
  CoursDeLaClasseConnus_ = ParcoursCousins_.Classe == 0;
  // Most links met are of courses not placed, which RetenirCoursLie leaves
  // out unless the parent is not placed: left out before the call.
  const TModelePlacement& m = Modele();
  const bool placesSeuls = !c.ParentNonPlace;
  // The links of the search from the resource, walked in its order: those
  // of parents and of courses that teach nothing, which RetenirCoursLie
  // leaves out, are not among them.
  if (placesSeuls) {
    // What RetenirCoursLie does to a placed course of the list while the
    // evaluated course's parent is placed. Where no course goes to the table
    // of linked courses, the order of the links changes nothing of what is
    // done to each (the picture of the days takes the union of the places):
    // they are then walked in increasing number, which is the order they are
    // kept in, and prepared on the way when the table is empty.
    TEvaluationRessource* jours = RessourcePreparee_ ? Jours_[NombreJours_].Jours.get() : nullptr;
    const bool ajouter = (Drapeau(CoursPlacesDeplacables) || Drapeau(EvaluationDiagnostic) ||
                          c.Parente == CoursParent) &&
                         !Drapeau(RemplacementRessource) && c.TableLiensExiste();
    const bool prepares = !ajouter && (c.TableLiens() == nullptr || c.TableLiens()->Nombre() == 0);
    TContexteContraintesCours& contexte = ContexteCours();
    NombrePrepares_ = 0;
    // The links kept are written in place, the list sized once for the
    // most it may keep: the walk meets millions of them in a run.
    std::size_t retenus = 0;
    // The picture of the days is marked on the way, unless it is put back
    // from the counts kept once the walk is done (marquer false).
    bool marquer = jours != nullptr;
    Exclus_.clear();
    // With the parent placed, the context reads a course's weeks and place
    // from the model: the placed cousins are those kept for the resource,
    // brought up to date with the courses that moved since the last walk.
    {
      TCousinsPlaces* k = CousinsPlaces(genre, ressource, SallesDuGroupe, !ajouter);
      const std::vector<TCousinPlace>& gardes = k->Cours;
      // The counts of the kept cousins' spans are the same while the list
      // holds, for the same weeks and settings (kept where no count can
      // pass what its cells hold).
      const bool comptables = gardes.size() <= UINT16_MAX;
      const bool comptes = jours != nullptr && comptables && k->ComptesValides &&
                           k->SemainesComptees == semaines &&
                           k->SemainesCouvertes == jours->Semaines() &&
                           k->Reglages == ReglagesImage();
      if (comptes) marquer = false;
      if (LiensRessource_.size() < gardes.size()) LiensRessource_.resize(gardes.size());
      TCousinsPlaces::TParcoursGarde& dernier = k->Dernier;
      const std::uint32_t evalue = c.Cours;
      const bool garde = !marquer && !ajouter && dernier.Valide &&
                         dernier.Changements == k->Changements && dernier.Semaines == semaines &&
                         dernier.AvecPrepares == prepares;
      const bool aGarder = !marquer && !ajouter && !garde &&
                           dernier.ChangementsVus == k->Changements &&
                           dernier.SemainesVues == semaines && dernier.PreparesVus == prepares;
      dernier.ChangementsVus = k->Changements;
      dernier.SemainesVues = semaines;
      dernier.PreparesVus = prepares;
      if (garde || aGarder) {
        if (aGarder) RetenirParcours(*k, semaines, prepares);
        // The evaluated course's cousins left out, the others taken back in
        // their order, read where they are kept: all that is retained when
        // none of it is left out, else what is kept without the cousins of
        // the course last left out, made without the evaluated course's.
        using TCle = TCousinsPlaces::TCleParcours;
        const std::size_t n = dernier.Liens.size();
        const std::uint32_t rangCle =
            evalue < dernier.PremieresCles.size() ? dernier.PremieresCles[evalue] : 0;
        const auto premiere =
            rangCle == 0 ? dernier.Cles.end()
                         : dernier.Cles.begin() + static_cast<std::ptrdiff_t>(rangCle - 1);
        ZEM_ASSERT_MSG(premiere == dernier.Cles.end()
                           ? std::none_of(dernier.Cles.begin(), dernier.Cles.end(),
                                          [&](const TCle& x) { return x.Cours == evalue; })
                           : premiere == std::lower_bound(dernier.Cles.begin(), dernier.Cles.end(),
                                                          evalue,
                                                          [](const TCle& x, std::uint32_t v) {
                                                            return x.Cours < v;
                                                          }),
                       "a course's first key of a walk kept is the one a search of the keys finds");
        auto fin = premiere;
        std::uint32_t coupes = 0;
        std::uint32_t premiereCoupe = 0;
        std::uint32_t derniereCoupe = 0;
        for (; fin != dernier.Cles.end() && fin->Cours == evalue; ++fin) {
          if (fin->Position != TCle::Aucune) {
            // In the order of the list, as the places of what is retained.
            if (coupes++ == 0) premiereCoupe = fin->Position;
            derniereCoupe = fin->Position;
          }
          Exclus_.push_back(&gardes[fin->Rang]);
        }
        if (coupes == 0) {
          LiensLus_ = dernier.Liens.data();
          if (prepares) PreparesLus_ = dernier.Prepares.data();
          retenus = n;
        } else {
          TCousinsPlaces::TParcoursGarde::TSansCours& sans = dernier.Sans;
          // What is retained from debut to fin, but for the evaluated
          // course's cousins, written where it goes from debut on: before
          // the first place left out and after the last, the lists without
          // two courses that each leave out as many are the same.
          const auto recopier = [&](std::size_t debut, std::size_t limite) {
            std::size_t ecrits = debut;
            const auto reprendre = [&](std::size_t jusque) {
              // Most parts are a few links long: those copied one by one.
              if (jusque - debut > 16) {
                const auto d = static_cast<std::ptrdiff_t>(debut);
                const auto j = static_cast<std::ptrdiff_t>(jusque);
                const auto e = static_cast<std::ptrdiff_t>(ecrits);
                std::copy(dernier.Liens.begin() + d, dernier.Liens.begin() + j,
                          sans.Liens.begin() + e);
                if (prepares)
                  std::copy(dernier.Prepares.begin() + d, dernier.Prepares.begin() + j,
                            sans.Prepares.begin() + e);
                ecrits += jusque - debut;
                return;
              }
              for (std::size_t i = debut; i < jusque; ++i, ++ecrits) {
                sans.Liens[ecrits] = dernier.Liens[i];
                if (prepares) sans.Prepares[ecrits] = dernier.Prepares[i];
              }
            };
            for (auto cle = premiere; cle != fin; ++cle) {
              if (cle->Position == TCle::Aucune || cle->Position < debut ||
                  cle->Position >= limite)
                continue;
              reprendre(cle->Position);
              debut = cle->Position + 1;
            }
            reprendre(limite);
          };
          if (sans.Faits != dernier.Faits || sans.Coupes != coupes) {
            sans.Liens.resize(n - coupes);
            sans.Prepares.resize(prepares ? n - coupes : 0);
            recopier(0, n);
          } else if (sans.Cours != evalue) {
            recopier(std::min(sans.Premiere, premiereCoupe),
                     std::size_t{std::max(sans.Derniere, derniereCoupe)} + 1);
          }
          sans.Cours = evalue;
          sans.Faits = dernier.Faits;
          sans.Coupes = coupes;
          sans.Premiere = premiereCoupe;
          sans.Derniere = derniereCoupe;
#ifdef ZEM_INVARIANTS
          // The lists are what is retained but the course's cousins.
          std::size_t x = 0;
          bool memes = sans.Liens.size() == n - coupes;
          auto cle = premiere;
          for (std::size_t i = 0; memes && i < n; ++i) {
            while (cle != fin && (cle->Position == TCle::Aucune || cle->Position < i)) ++cle;
            if (cle != fin && cle->Position == i) continue;
            memes = sans.Liens[x] == dernier.Liens[i] &&
                    (!prepares || (sans.Prepares[x].Cours == dernier.Prepares[i].Cours &&
                                   sans.Prepares[x].Rang == dernier.Prepares[i].Rang &&
                                   sans.Prepares[x].Semaines == dernier.Prepares[i].Semaines &&
                                   sans.Prepares[x].Place == dernier.Prepares[i].Place));
            ++x;
          }
          ZEM_ASSERT_MSG(memes && x == sans.Liens.size(),
                         "what is kept without a course's cousins is what is retained but them");
#endif
          LiensLus_ = sans.Liens.data();
          if (prepares) PreparesLus_ = sans.Prepares.data();
          retenus = sans.Liens.size();
        }
        if (prepares) NombrePrepares_ = retenus;
      } else {
        // What is done to each cousin met in the weeks, fixed for the walk,
        // which meets millions of them in a run.
        std::uint32_t* const liensRetenus = LiensRessource_.data();
        TLienPrepare* const preparesRetenus = prepares ? PlacePrepares(gardes.size()) : nullptr;
        const auto parcourir = [&]<bool Preparer, bool Marquer, bool Ajouter>() {
          std::uint32_t* lien = liensRetenus;
          TLienPrepare* prepare = preparesRetenus;
          const auto exclu = [&](const TCousinPlace& e) {
            return e.Prepare.Cours == evalue || (e.Parente == CoursFils && e.CoursPere == evalue);
          };
          for (const TCousinPlace& e : gardes) {
            // A cousin's weeks lie within its link's: one of some of the
            // weeks walked, as most are, meets them through its link without
            // that test; one of none is passed, but left out as the
            // evaluated course's when its link meets them.
            const TSemaines v = semaines & e.Prepare.Semaines;
            if (v == 0) {
              if ((e.SemainesLien & semaines) != 0 && exclu(e)) Exclus_.push_back(&e);
              continue;
            }
#ifdef ZEM_INVARIANTS
            ZEM_ASSERT_MSG((e.SemainesLien & v) == v,
                           "a kept cousin's weeks lie within its link's");
#endif
            if (exclu(e)) {
              Exclus_.push_back(&e);
              continue;
            }
            *lien++ = e.Lien;
            if constexpr (Preparer) *prepare++ = e.Prepare;
            if constexpr (Marquer)
              if (e.Prepare.Place >= 0 && e.Prepare.Place < c.Geometrie.PlacesParSemaine)
                jours->MarquerOccupation(e.Prepare.Place, e.Prepare.Place + e.Duree - 1, v);
            if constexpr (Ajouter)
              if (!contexte.ChercherLien(e.Lien))
                contexte.AjouterLien(e.CoursPere == c.CoursPere ? e.Prepare.Cours : e.CoursPere,
                                     e.Lien);
          }
          return static_cast<std::size_t>(lien - liensRetenus);
        };
        if (prepares)
          retenus = marquer ? parcourir.template operator()<true, true, false>()
                            : parcourir.template operator()<true, false, false>();
        else if (ajouter)
          retenus = marquer ? parcourir.template operator()<false, true, true>()
                            : parcourir.template operator()<false, false, true>();
        else
          retenus = marquer ? parcourir.template operator()<false, true, false>()
                            : parcourir.template operator()<false, false, false>();
        if (prepares) NombrePrepares_ = retenus;
      }
      if (jours != nullptr) {
        // Where the evaluated course leaves cousins out, the picture they
        // leave is kept for it.
        TCousinsPlaces::TImageSans* sans = nullptr;
        if (comptes && !Exclus_.empty()) {
          const auto rang = static_cast<std::size_t>(Exclus_.front() - gardes.data());
          if (k->ImagesSans.size() < gardes.size()) k->ImagesSans.resize(gardes.size());
          sans = &k->ImagesSans[rang];
          if (sans->Cours != evalue || sans->Changements != k->Changements ||
              sans->Refaits != k->Refaits) {
            sans->Cours = evalue;
            sans->Changements = UINT64_MAX;
          }
        }
        if (sans != nullptr && sans->Changements != UINT64_MAX) {
          // Nothing of the list nor of its counts changed since: the list's
          // picture holds every change the counts had, and the days kept
          // are those the course leaves over it.
          ZEM_ASSERT(!k->ImageAReprendre);
          jours->ReprendreImage(k->Image);
          for (const TCousinsPlaces::TJourSans& j : sans->Jours)
            jours->EcrireJour(j.Semaine, j.Jour, j.Valeur);
        } else if (comptes) {
          jours->ReprendreImage(k->Image);
          if (k->ImageAReprendre) ReprendreJoursCousins(*k, *jours);
          if (!Exclus_.empty()) ImageSansCours(*k, *sans, semaines, *jours);
        }
        if (comptes) {
#ifdef ZEM_INVARIANTS
          // The days put back are the ones the marks give.
          const TGeometrie& g = c.Geometrie;
          jours->CopierImage(ImageReprise_);
          const TJoursRessource& r = Jours_[NombreJours_];
          r.Jours->Preparer(r.Genre, r.Ressource, &EvaluationRessource->OccupationsProfesseurs);
          for (const TCousinPlace& e : gardes) {
            const TSemaines v = m.LienSemaines[e.Lien] & semaines & e.Prepare.Semaines;
            if (v == 0 || e.Prepare.Cours == c.Cours ||
                (e.Parente == CoursFils && e.CoursPere == c.Cours) || e.Prepare.Place < 0 ||
                e.Prepare.Place >= g.PlacesParSemaine)
              continue;
            jours->MarquerOccupation(e.Prepare.Place, e.Prepare.Place + e.Duree - 1, v);
          }
          jours->CopierImage(VerificationImage_);
          ZEM_ASSERT_MSG(VerificationImage_ == ImageReprise_,
                         "the days put back from the counts kept for a resource are the ones "
                         "its cousins' marks give");
#endif
        } else if (comptables) {
          CompterCousinsPlaces(*k, semaines, *jours);
        }
      }
    }
    NombreLiens_ = retenus;
    if (!ajouter) {
      // Each number once, in increasing order, as below.
      if (!prepares) {
        PreparerLiens();
      } else if (NombreLiens_ != 0) {
        // As PreparerLiens leaves the context without a table to search.
        contexte.PositionnerLien(-1);
      }
      return;
    }
  } else {
    for (const std::uint32_t lien : Cousins_.Liens(genre, ressource, SallesDuGroupe)) {
      const TSemaines w = m.LienSemaines[lien] & semaines;
      if (w != 0) RetenirCoursLie(lien, w);
    }
  }
  // In increasing order, each number once: sorted once gathered.
  const auto debut = LiensRessource_.begin();
  const auto fin = debut + static_cast<std::ptrdiff_t>(NombreLiens_);
  std::sort(debut, fin);
  NombreLiens_ = static_cast<std::size_t>(std::unique(debut, fin) - debut);
  PreparerLiens();
}

// What a walk of the list retains of every cousin met in the weeks, made
// apart from the walks that take it back: it is made once for many of them.
void TJeuDeContraintesCours::RetenirParcours(TCousinsPlaces& k, TSemaines semaines, bool prepares) {
  TCousinsPlaces::TParcoursGarde& dernier = k.Dernier;
  const std::vector<TCousinPlace>& gardes = k.Cours;
  // What the walk retains of every cousin met in the weeks.
  dernier.Valide = true;
  ++dernier.Faits;
  dernier.Changements = k.Changements;
  dernier.Semaines = semaines;
  dernier.AvecPrepares = prepares;
  // Sized for every cousin, written in place, cut to what is kept.
  using TCle = TCousinsPlaces::TCleParcours;
  dernier.Liens.resize(gardes.size());
  dernier.Prepares.resize(prepares ? gardes.size() : 0);
  // The last keys' courses out of the table of first keys, which then
  // holds none.
  for (const TCle& x : dernier.Cles) dernier.PremieresCles[x.Cours] = 0;
  dernier.Cles.clear();
  std::uint32_t n = 0;
  for (std::size_t i = 0; i < gardes.size(); ++i) {
    const TCousinPlace& e = gardes[i];
    const TSemaines w = e.SemainesLien & semaines;
    if (w == 0) continue;
    const auto rang = static_cast<std::uint32_t>(i);
    std::uint32_t position = TCle::Aucune;
    if ((semaines & e.Prepare.Semaines) != 0) {
      position = n++;
      dernier.Liens[position] = e.Lien;
      if (prepares) dernier.Prepares[position] = e.Prepare;
    }
    dernier.Cles.push_back({e.Prepare.Cours, rang, position});
    if (e.Parente == CoursFils) ClesPeres_.push_back({e.CoursPere, rang, position});
  }
  dernier.Liens.resize(n);
  dernier.Prepares.resize(prepares ? n : 0);
  // The cousins' courses and the children's parents, each in the
  // order of the list, are most often each in increasing order
  // already: then merged, else sorted together (no two keys are the
  // same, so that either way gives the one order).
  const auto avant = [](const TCle& x, const TCle& y) {
    return x.Cours != y.Cours ? x.Cours < y.Cours : x.Rang < y.Rang;
  };
  if (std::is_sorted(dernier.Cles.begin(), dernier.Cles.end(), avant) &&
      std::is_sorted(ClesPeres_.begin(), ClesPeres_.end(), avant)) {
    ClesFusionnees_.resize(dernier.Cles.size() + ClesPeres_.size());
    std::merge(dernier.Cles.begin(), dernier.Cles.end(), ClesPeres_.begin(), ClesPeres_.end(),
               ClesFusionnees_.begin(), avant);
    dernier.Cles.swap(ClesFusionnees_);
  } else {
    dernier.Cles.insert(dernier.Cles.end(), ClesPeres_.begin(), ClesPeres_.end());
    std::sort(dernier.Cles.begin(), dernier.Cles.end(), avant);
  }
  ClesPeres_.clear();
  // Each course's first key, the keys being in the order of the courses.
  if (!dernier.Cles.empty() && dernier.PremieresCles.size() <= dernier.Cles.back().Cours)
    dernier.PremieresCles.resize(std::size_t{dernier.Cles.back().Cours} + 1, 0);
  for (std::size_t i = dernier.Cles.size(); i-- > 0;)
    dernier.PremieresCles[dernier.Cles[i].Cours] = static_cast<std::uint32_t>(i + 1);
#ifdef ZEM_INVARIANTS
  ZEM_ASSERT_MSG(std::is_sorted(dernier.Cles.begin(), dernier.Cles.end(), avant) &&
                     std::adjacent_find(dernier.Cles.begin(), dernier.Cles.end(),
                                        [](const TCle& x, const TCle& y) {
                                          return x.Cours == y.Cours && x.Rang == y.Rang;
                                        }) == dernier.Cles.end(),
                 "the keys of a walk kept are in order, each once");
#endif
}

void TJeuDeContraintesCours::ReprendreJoursCousins(TCousinsPlaces& k, TEvaluationRessource& jours) {
  // The days whose counts moved with cousins since the image was made, put
  // back from them into it, and the picture given it again.
  const auto nombreJours = static_cast<std::size_t>(ContexteCours().Geometrie.NombreJours);
  std::size_t debut = 0;
  Hebdo::PourChaque(jours.Semaines(), [&](int w) {
    const std::uint8_t d = k.JoursAReprendre[static_cast<std::size_t>(w)];
    for (std::size_t j = 0; j < nombreJours; ++j)
      if ((d & (1u << j)) != 0)
        jours.JourDesOccupations(k.Comptes, w, static_cast<int>(j), k.Image[debut + j]);
    debut += nombreJours;
  });
  jours.ReprendreImage(k.Image);
  k.JoursAReprendre.fill(0);
  k.ImageAReprendre = false;
}

void TJeuDeContraintesCours::ImageSansCours(TCousinsPlaces& k, TCousinsPlaces::TImageSans& sans,
                                            TSemaines semaines, TEvaluationRessource& jours) {
  const TGeometrie& g = ContexteCours().Geometrie;
  const TSemaines couvertes = jours.Semaines();
  // The evaluated course's spans taken off the counts, the days they touch
  // made from them over the list's picture, the counts then as they were.
  sans.Jours.clear();
  for (const TCousinPlace* e : Exclus_) CompterCousin(k.Comptes, *e, semaines, couvertes, -1);
  for (const TCousinPlace* e : Exclus_) {
    const TSemaines v = e->Prepare.Semaines & semaines & couvertes;
    if (v == 0 || e->Prepare.Place < 0 || e->Prepare.Place >= g.PlacesParSemaine) continue;
    const std::int32_t derniere =
        std::min(e->Prepare.Place + e->Duree - 1, g.DernierePlaceDeLaSemaine);
    // The week's days in the picture, weeks covered in order: the span's
    // weeks are among them, and the walk ends with the last of those.
    std::size_t debut = 0;
    TSemaines reste = v;
    for (TSemaines c = couvertes; reste != 0;
         c &= c - 1, debut += static_cast<std::size_t>(g.NombreJours)) {
      const TSemaines semaine = c & (~c + 1);
      if ((reste & semaine) == 0) continue;
      reste &= ~semaine;
      const int w = std::countr_zero(c);
      for (int d = e->Prepare.Place / g.PlacesParJour; d <= derniere / g.PlacesParJour; ++d) {
        // A day two spans touch is made once: the counts give it whole.
        if (std::any_of(sans.Jours.begin(), sans.Jours.end(),
                        [&](const TCousinsPlaces::TJourSans& j) {
                          return j.Semaine == w && j.Jour == d;
                        }))
          continue;
        TCousinsPlaces::TJourSans& j = sans.Jours.emplace_back();
        j.Semaine = static_cast<std::uint8_t>(w);
        j.Jour = static_cast<std::uint8_t>(d);
        j.Valeur = k.Image[debut + static_cast<std::size_t>(d)];
        jours.JourDesOccupations(k.Comptes, w, d, j.Valeur);
      }
    }
  }
  for (const TCousinPlace* e : Exclus_) CompterCousin(k.Comptes, *e, semaines, couvertes, 1);
  // The picture the list's, with those days.
  for (const TCousinsPlaces::TJourSans& j : sans.Jours)
    jours.EcrireJour(j.Semaine, j.Jour, j.Valeur);
  sans.Changements = k.Changements;
  sans.Refaits = k.Refaits;
}

void TJeuDeContraintesCours::CompterCousinsPlaces(TCousinsPlaces& k, TSemaines semaines,
                                                  TEvaluationRessource& jours) {
  // Every kept cousin counted, the evaluated course's spans too.
  const TSemaines couvertes = jours.Semaines();
  const auto parSemaine = static_cast<std::size_t>(ContexteCours().Geometrie.PlacesParSemaine);
  k.Comptes.assign(static_cast<std::size_t>(Hebdo::Nombre(couvertes)) * parSemaine, 0);
  for (const TCousinPlace& e : k.Cours) CompterCousin(k.Comptes, e, semaines, couvertes, 1);
  jours.ImageDesOccupations(k.Comptes, k.Image);
  k.JoursAReprendre.fill(0);
  k.ImageAReprendre = false;
  k.ComptesValides = true;
  ++k.Refaits;
  k.SemainesComptees = semaines;
  k.SemainesCouvertes = couvertes;
  k.Reglages = ReglagesImage();
}

void TJeuDeContraintesCours::ListerCousinsPlaces(std::span<const std::uint32_t> liens,
                                                 std::vector<TCousinPlace>& cours) const {
  cours.clear();
  for (const std::uint32_t lien : liens) cours.push_back(LireCousin(lien));
}

TJeuDeContraintesCours::TReglagesImage TJeuDeContraintesCours::ReglagesImage() const {
  const TParametresRegles& p = Modele().Parametres;
  return {p.DemiPension, p.JoursConcernesParDemiPension, p.DebutDemiPension, p.FinDemiPension};
}

TJeuDeContraintesCours::TCousinPlace TJeuDeContraintesCours::LireCousin(std::uint32_t lien) const {
  const TModelePlacement& m = Modele();
  const std::uint32_t c = m.LienCours[lien];
  TCousinPlace e;
  e.Lien = lien;
  e.Prepare.Cours = c;
  // A course that does not exist has no weeks.
  if (!m.EstCours(c) || !EstEtatPlace(m.Etat[c])) return e;
  const std::uint8_t parente = m.Parente[c];
  e.SemainesLien = m.LienSemaines[lien];
  e.Prepare.Semaines = e.SemainesLien & m.DomaineCours[c];
  e.Prepare.Place = m.PlaceCoursExistant(c, parente);
  e.CoursPere = m.CoursPere[c];
  e.Duree = m.Duree[c];
  e.Parente = parente;
  return e;
}

inline void TJeuDeContraintesCours::CompterCousin(std::vector<std::uint16_t>& t,
                                                  const TCousinPlace& e, TSemaines semaines,
                                                  TSemaines couvertes, int pas,
                                                  std::array<std::uint8_t, 64>* jours) const {
  const TSemaines v = e.Prepare.Semaines & semaines & couvertes;
  if (v != 0) CompterPortee(t, e, v, couvertes, pas, jours);
}

// The span of a cousin in the weeks v, all covered (counted in the order of
// the weeks covered, couvertes).
void TJeuDeContraintesCours::CompterPortee(std::vector<std::uint16_t>& t, const TCousinPlace& e,
                                           TSemaines v, TSemaines couvertes, int pas,
                                           std::array<std::uint8_t, 64>* jours) const {
  const TGeometrie& g = ContexteCours().Geometrie;
  if (e.Prepare.Place < 0 || e.Prepare.Place >= g.PlacesParSemaine) return;
  const std::int32_t derniere = std::min(e.Prepare.Place + e.Duree - 1, g.DernierePlaceDeLaSemaine);
  const auto parSemaine = static_cast<std::size_t>(g.PlacesParSemaine);
  // The days the span touches, the same in every week: most often the day of
  // its first place alone.
  std::uint8_t masqueJours = 0;
  if (jours != nullptr) {
    const int premier = e.Prepare.Place / g.PlacesParJour;
    const std::int32_t debutJour = premier * g.PlacesParJour;
    const int dernier = derniere >= debutJour && derniere - debutJour < g.PlacesParJour
                            ? premier
                            : derniere / g.PlacesParJour;
    for (int d = premier; d <= dernier; ++d) masqueJours |= static_cast<std::uint8_t>(1u << d);
  }
  const std::int32_t longueur = derniere - e.Prepare.Place + 1;
  const auto ajout = static_cast<std::uint16_t>(pas);
  // The weeks covered in order, each week's counts after the last's: the
  // span's weeks are among them, and the walk ends with the last of those.
  std::uint16_t* debut = t.data() + e.Prepare.Place;
  for (TSemaines c = couvertes; v != 0; c &= c - 1, debut += parSemaine) {
    const TSemaines semaine = c & (~c + 1);
    if ((v & semaine) == 0) continue;
    v &= ~semaine;
    // Most spans are one place long.
    if (longueur == 1)
      debut[0] = static_cast<std::uint16_t>(debut[0] + ajout);
    else
      AjouterAuxPlaces(debut, longueur, ajout);
    if (jours != nullptr)
      (*jours)[static_cast<std::size_t>(std::countr_zero(c))] |= masqueJours;
  }
}

// A resource's cousins read anew for the model's structure: their resources
// and how each was read, none of the counts and walks made for the last.
void TJeuDeContraintesCours::LireCousinsPlaces(TCousinsPlaces& k, std::uint8_t genre,
                                               std::uint32_t ressource, bool sallesDuGroupe,
                                               bool tries) {
  const TModelePlacement& m = Modele();
  // Every resource a link is of, placed course or not: a course placed
  // since moves its resources' versions. They follow from the structure.
  const std::span<const std::uint32_t> liens =
      Cousins_.Liens(genre, ressource, sallesDuGroupe, tries);
  k.Ressources.clear();
  for (const std::uint32_t lien : liens) {
    const std::pair<std::uint8_t, std::uint32_t> r{m.LienGenre[lien], m.LienRessource[lien]};
    const auto it = std::lower_bound(k.Ressources.begin(), k.Ressources.end(), r);
    if (it == k.Ressources.end() || *it != r) k.Ressources.insert(it, r);
  }
  k.Versions.resize(k.Ressources.size());
  for (std::size_t i = 0; i < k.Ressources.size(); ++i)
    k.Versions[i] = m.VersionRessource(k.Ressources[i].first, k.Ressources[i].second);
  // The rank of each link's resource, the links counted by resource.
  std::vector<std::uint32_t>& rangs = RangsRessources_;
  rangs.resize(liens.size());
  k.Debuts.assign(k.Ressources.size() + 1, 0);
  k.Cours.resize(liens.size());
  for (std::size_t i = 0; i < liens.size(); ++i) {
    const std::pair<std::uint8_t, std::uint32_t> r{m.LienGenre[liens[i]],
                                                   m.LienRessource[liens[i]]};
    rangs[i] = static_cast<std::uint32_t>(
        std::lower_bound(k.Ressources.begin(), k.Ressources.end(), r) - k.Ressources.begin());
    ++k.Debuts[rangs[i] + 1];
    k.Cours[i] = LireCousin(liens[i]);
  }
  // Each resource's links and the record that ends them.
  for (std::size_t i = 1; i < k.Debuts.size(); ++i) k.Debuts[i] += k.Debuts[i - 1] + 1;
  k.Suivis.resize(k.Debuts.back());
  for (std::size_t i = 0; i < liens.size(); ++i) {
    const std::uint32_t cours = m.LienCours[liens[i]];
    k.Suivis[k.Debuts[rangs[i]]++] = {m.VersionCours(cours), cours, static_cast<std::uint32_t>(i)};
  }
  // Each start moved to the end of its resource's links (every resource has
  // some), where the record that ends them goes: of the last link's course,
  // which the model has a version of, and of the largest version.
  for (std::size_t r = 0; r + 1 < k.Debuts.size(); ++r) {
    TCousinSuivi& fin = k.Suivis[k.Debuts[r]];
    fin = {UINT64_MAX, k.Suivis[k.Debuts[r] - 1].Cours, 0};
  }
  for (std::size_t i = k.Debuts.size() - 1; i > 0; --i) k.Debuts[i] = k.Debuts[i - 1] + 1;
  k.Debuts[0] = 0;
  k.ComptesValides = false;
  k.ImageAReprendre = false;
  k.JoursAReprendre.fill(0);
  k.Dernier.Valide = false;
  k.ImagesSans.clear();
  k.Vue = m.VersionPlacements();
  k.Structure = m.GenerationStructure();
}

TJeuDeContraintesCours::TCousinsPlaces* TJeuDeContraintesCours::CousinsPlaces(
    std::uint8_t genre, std::uint32_t ressource, bool sallesDuGroupe, bool tries) {
  const TModelePlacement& m = Modele();
  const std::size_t cle =
      2 * static_cast<std::size_t>(genre == GenreSalle && sallesDuGroupe ? 5 : genre) +
      (tries ? 1 : 0);
  std::vector<TCousinsPlaces>& liste = CousinsPlaces_[cle % CousinsPlaces_.size()];
  if (ressource >= liste.size()) liste.resize(static_cast<std::size_t>(ressource) + 1);
  TCousinsPlaces& k = liste[ressource];
  const std::uint64_t vue = m.VersionPlacements();
  if (k.Structure != m.GenerationStructure() || k.Structure == 0) {
    LireCousinsPlaces(k, genre, ressource, sallesDuGroupe, tries);
  } else if (k.Vue != vue) {
    // Only the links of a resource whose version moved can have moved, and
    // of those only the links whose course's version moved: each is read
    // again, and what it leaves of the counts follows it. A course put back
    // where it was (the failure resolution undoes what it tries) leaves the
    // list and the counts as they were.
    for (std::size_t r = 0; r < k.Ressources.size(); ++r) {
      const std::uint64_t v = m.VersionRessource(k.Ressources[r].first, k.Ressources[r].second);
      if (v == k.Versions[r]) continue;
      k.Versions[r] = v;
      const std::uint32_t fin = k.Debuts[r + 1] - 1;
      const TCousinSuivi* const suivis = k.Suivis.data();
      for (std::uint32_t x = SuiviChange(m, suivis, k.Debuts[r]); x < fin;
           x = SuiviChange(m, suivis, x + 1)) {
        TCousinSuivi& s = k.Suivis[x];
        s.Version = m.VersionCours(s.Cours);
        TCousinPlace& ancien = k.Cours[s.Rang];
        const TCousinPlace e = LireCousin(ancien.Lien);
        if (e == ancien) continue;
        if (k.ComptesValides) {
          // A course of no weeks counts nothing.
          CompterCousin(k.Comptes, ancien, k.SemainesComptees, k.SemainesCouvertes, -1,
                        &k.JoursAReprendre);
          CompterCousin(k.Comptes, e, k.SemainesComptees, k.SemainesCouvertes, 1,
                        &k.JoursAReprendre);
          k.ImageAReprendre = true;
        }
        ancien = e;
        ++k.Changements;
      }
    }
    k.Vue = vue;
  }
#ifdef ZEM_INVARIANTS
  ListerCousinsPlaces(Cousins_.Liens(genre, ressource, sallesDuGroupe, tries),
                      VerificationCousins_);
  ZEM_ASSERT_MSG(VerificationCousins_ == k.Cours,
                 "the cousins kept for a resource are those the model holds");
#endif
  return &k;
}

const std::vector<std::uint32_t>& TJeuDeContraintesCours::CoursDeLaClasse() const {
  if (CoursDeLaClasseConnus_) return CoursDeLaClasse_;
  const TModelePlacement& m = Modele();
  const TParcoursCousins& p = ParcoursCousins_;
  // The courses the walk retained before looking at their places: teaching
  // courses, no parent, neither the evaluated course nor one of its children.
  for (const std::uint32_t lien : Cousins_.Liens(p.Genre, p.Ressource, p.SallesDuGroupe)) {
    const std::uint32_t cours = m.LienCours[lien];
    if (cours == p.Cours || (m.Parente[cours] == CoursFils && m.CoursPere[cours] == p.Cours))
      continue;
    if ((p.Semaines & m.LienSemaines[lien] & m.DomainePotentiel[cours]) != 0)
      CoursDeLaClasse_.push_back(cours);
  }
  std::sort(CoursDeLaClasse_.begin(), CoursDeLaClasse_.end());
  CoursDeLaClasse_.erase(std::unique(CoursDeLaClasse_.begin(), CoursDeLaClasse_.end()),
                         CoursDeLaClasse_.end());
  CoursDeLaClasseConnus_ = true;
  return CoursDeLaClasse_;
}

void TJeuDeContraintesCours::PreparerLiens() {
  const TModelePlacement& m = Modele();
  TContexteContraintesCours& c = ContexteCours();
  PlacePrepares(NombreLiens_);
  NombrePrepares_ = NombreLiens_;
  PreparesLus_ = nullptr;
  // Without records in the table of linked courses, no link has one (the
  // search would say so link by link).
  const bool table = c.TableLiens() != nullptr && c.TableLiens()->Nombre() != 0;
  if (!table && NombreLiens_ != 0) c.PositionnerLien(-1);
  const std::span<const std::uint32_t> liens = LiensRetenus();
  for (std::size_t i = 0; i < NombreLiens_; ++i) {
    const std::uint32_t lien = liens[i];
    TLienPrepare& p = Prepares_[i];
    p = TLienPrepare{};
    if (lien == 0 || lien >= m.LienCours.size() || !m.EstCours(m.LienCours[lien])) continue;
    p.Cours = m.LienCours[lien];
    p.Rang = table && c.ChercherLien(lien) ? c.LienCourant() : -1;
    p.Semaines = m.LienSemaines[lien] & c.DomaineCoursCourant(p.Cours);
    p.Place = c.PlaceCours(p.Cours);
  }
}

void TJeuDeContraintesCours::RetenirCoursLie(std::uint32_t lien, TSemaines v) {
  const TModelePlacement& m = Modele();
  TContexteContraintesCours& c = ContexteCours();
  const std::uint32_t cours = m.LienCours[lien];
  if (m.StatutCours[cours] != 0 || m.Parente[cours] == CoursParent) return;
  if (cours == c.Cours || (m.Parente[cours] == CoursFils && m.CoursPere[cours] == c.Cours)) return;
  if (c.ParentNonPlace && !(m.Parente[cours] == CoursFils && m.CoursPere[cours] == c.CoursPere))
    return;
  v &= m.LienSemaines[lien];
  const bool place = m.Etat[cours] >= Impose && m.Etat[cours] <= Pose;
  if (!c.ParentNonPlace && !place) return;
  v &= c.DomaineCoursCourant(cours);
  if (place && v == 0) return;
  RetenirLien(lien);
  if (RessourcePreparee_) {
    // The cousin's span in the picture of the resource's days.
    const std::int32_t p = c.PlaceCours(cours);
    if (p >= 0 && p < c.Geometrie.PlacesParSemaine)
      Jours_[NombreJours_].Jours->MarquerOccupation(p, p + m.Duree[cours] - 1, v);
  }
  if ((Drapeau(CoursPlacesDeplacables) || Drapeau(EvaluationDiagnostic) ||
       c.Parente == CoursParent) &&
      !Drapeau(RemplacementRessource) && c.TableLiensExiste() && !c.ChercherLien(lien))
    c.AjouterLien(m.CoursPere[cours] == c.CoursPere ? cours : m.CoursPere[cours], lien);
}

std::int32_t TJeuDeContraintesCours::ChercherNombreMaxLiens(std::uint32_t cours,
                                                            std::uint8_t genre,
                                                            std::uint32_t ressource,
                                                            TSemaines semaines) {
  const TModelePlacement& m = Modele();
  DerniereGarde_ = nullptr;
  if (!m.EstCours(cours)) return m.NombreMaxLiens(cours, genre, ressource, semaines);
  if (MaxLiensGardes_.size() <= cours)
    MaxLiensGardes_.resize(std::max<std::size_t>(cours + 1, m.Duree.size()));
  TMaxLiensDuCours& k = MaxLiensGardes_[cours];
  std::vector<TMaxLiensGarde>& liste = k.Gardes;
  const std::uint64_t structure = m.GenerationStructure();
  const std::uint64_t version = m.VersionCours(cours);
  TMaxLiensGarde* garde = nullptr;
  const std::size_t n = liste.size();
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t x = k.Suivant + j < n ? k.Suivant + j : k.Suivant + j - n;
    TMaxLiensGarde& g = liste[x];
    if (g.Ressource == ressource && g.Genre == genre && g.Semaines == semaines) {
      garde = &g;
      k.Suivant = x + 1 < n ? x + 1 : 0;
      break;
    }
  }
  if (garde == nullptr) {
    if (n >= MaxLiensGardesParCours) return m.NombreMaxLiens(cours, genre, ressource, semaines);
    garde = &liste.emplace_back();
    garde->Genre = genre;
    garde->Ressource = ressource;
    garde->Semaines = semaines;
    k.Suivant = 0;
  } else if (garde->Structure == structure && garde->Version == version && structure != 0) {
#ifdef ZEM_INVARIANTS
    ZEM_ASSERT_MSG(garde->Nombre == m.NombreMaxLiens(cours, genre, ressource, semaines),
                   "the most links kept of a course to a resource are those the model counts");
#endif
    DerniereGarde_ = garde;
    return garde->Nombre;
  }
  garde->Nombre = m.NombreMaxLiens(cours, genre, ressource, semaines);
  garde->Structure = structure;
  garde->Version = version;
  DerniereGarde_ = garde;
  return garde->Nombre;
}

void TJeuDeContraintesCours::CollecterMatieres(TSemaines semaines, TMaxLiensGarde* garde) {
  const TModelePlacement& m = Modele();
  TContexteContraintesCours& c = ContexteCours();
  const bool remplacement = Drapeau(RemplacementRessource);
  const bool avecRemplacee = remplacement && c.RessourceRemplacee != 0;
  const std::uint8_t genre = avecRemplacee ? c.GenreRemplace : c.Genre;
  const std::uint32_t ressource = avecRemplacee ? c.RessourceRemplacee : c.Ressource;
  const bool multiple = (genre == GenreProfesseur || genre == GenreSalle) &&
                        m.NombreDOccurences(genre, ressource) >= 2;
  if (remplacement) c.Matieres.clear();
  auto considerer = [&](std::uint32_t cours) {
    if (remplacement && m.Matiere[cours] != 0 &&
        std::find(c.Matieres.begin(), c.Matieres.end(), m.Matiere[cours]) == c.Matieres.end())
      c.Matieres.push_back(m.Matiere[cours]);
    if (multiple)
      c.MaxLiens = std::max(c.MaxLiens, NombreMaxLiens(cours, genre, ressource, semaines) +
                                            (remplacement && !avecRemplacee ? 1 : 0));
  };
  if (c.Parente == CoursParent) {
    for (std::uint32_t fils : m.Enfants(c.Cours))
      if ((remplacement && !avecRemplacee) ||
          m.RessourceDansCours(fils, genre, ressource, semaines, false))
        considerer(fils);
  } else {
    considerer(c.Cours);
  }
  if (remplacement) return;
  if (garde == nullptr) {
    m.MatieresPourRessource(c.Cours, c.Genre, c.Ressource, c.Matieres, semaines);
    return;
  }
  // What is kept for the course, resource and weeks: the subjects kept are
  // those the model gives while the structure holds, and for a parent its
  // version.
  ZEM_ASSERT(garde->Genre == c.Genre && garde->Ressource == c.Ressource &&
             garde->Semaines == semaines);
  const std::uint64_t structure = m.GenerationStructure();
  const std::uint64_t version = m.Parente[c.Cours] == CoursParent ? m.VersionCours(c.Cours) : 0;
  if (garde->MatieresStructure != structure || garde->MatieresVersion != version ||
      structure == 0) {
    m.MatieresPourRessource(c.Cours, c.Genre, c.Ressource, garde->Matieres, semaines);
    garde->MatieresStructure = structure;
    garde->MatieresVersion = version;
    const std::size_t nombre = garde->Matieres.size();
    garde->NombreMatieres = static_cast<std::uint8_t>(std::min(nombre, MatieresEnPlace + 1));
    if (nombre <= MatieresEnPlace)
      std::copy(garde->Matieres.begin(), garde->Matieres.end(), garde->EnPlace.begin());
  }
  // Most courses teach one subject to each of their resources: the list
  // of the last resource is most often as long, and is then written in
  // place; else copied one by one. Few, they are read from the record.
  const std::span<const std::uint32_t> matieres =
      garde->NombreMatieres <= MatieresEnPlace
          ? std::span<const std::uint32_t>(garde->EnPlace.data(), garde->NombreMatieres)
          : std::span<const std::uint32_t>(garde->Matieres);
  if (c.Matieres.size() == matieres.size()) {
    for (std::size_t i = 0; i < matieres.size(); ++i) c.Matieres[i] = matieres[i];
  } else {
    c.Matieres.clear();
    for (const std::uint32_t matiere : matieres) c.Matieres.push_back(matiere);
  }
#ifdef ZEM_INVARIANTS
  m.MatieresPourRessource(c.Cours, c.Genre, c.Ressource, VerificationMatieres_, semaines);
  ZEM_ASSERT_MSG(VerificationMatieres_ == c.Matieres,
                 "the subjects kept of a course for a resource are those the model gives");
#endif
}

}  // namespace zem
