#include "model/resources/WinContrainteMatiereClasse.h"

#include <algorithm>
#include <cstdint>
#include <compare>
#include <utility>
#include <vector>

#include "framework/Assertion.h"
#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinMultiBases.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/NetXi.h"
#include "store/OctetsFichier.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinContrainteMatiereClasse {

namespace {

using R = TContrainteMatiereClasse;

const Traduction::TTexte TextesContrainteMatiereClasse[] = {
    {"WinContrainteMatiereClasseMemeDemiJournee", "Même demi-journée"},
    {"WinContrainteMatiereClasseMemeJournee", "Même journée"},
    {"WinContrainteMatiereClasseDeuxJours", "Deux jours"},
    {"WinContrainteMatiereClasseSuccInterdite", "Succession interdite"},
    {"WinContrainteMatiereClasseMHDemiJour", "Maximum d'heures par demi-journée"},
    {"WinContrainteMatiereClasseMHJour", "Maximum d'heures par jour"},
    {"WinContrainteMatiereClasseAucune", "Aucune"},
};

std::uint8_t Genre(const R& r) { return r.Incompatibilite & 0x7F; }

// The kinds a new rule of kind k rules out for the same class and pair.
bool Incompatibles(std::uint8_t k, std::uint8_t e) {
  if (e == k || k >= Aucune) return false;
  switch (k) {
    case MemeDemiJournee:
      return e != MaxJournee;
    case SuccessionInterdite:
    case MaxDemiJournee:
      return e != MaxDemiJournee && e != MaxJournee && e != SuccessionInterdite;
    case MaxJournee:
      return e != MemeDemiJournee && e != SuccessionInterdite && e != MaxDemiJournee;
    default:
      return true;
  }
}

bool SymetrieCorrecte() {
  const R r = *Unite().Tampon();
  if (r.Matiere1 == r.Matiere2 || Genre(r) == SuccessionInterdite) return true;
  TGardePosition garde(Unite());
  return AllerALaContrainteSymetrique() &&
         (Genre(r) <= SuccessionInterdite || Unite().Tampon()->MaxHeures == r.MaxHeures);
}

// A rule whose reference has no copy in the base is left out.
bool Traduire(std::uint32_t& numero, std::string_view table) {
  TUniteTable* u = UniteTable::Trouver(table);
  return u && WinTranslation::TraduireReference(numero, u->Handle());
}

TDescriptionTable Description() {
  TDescripteur<R> t("CONTRAINTEMATIERECLASSE", CodeTable, "ContrainteMatiereClasse",
                    "ContrainteMatiereClasse", "la contrainteMatiereClasse");
  t.Modificateur(ChampMaxHeures, &R::MaxHeures);
  // Nothing to fall back on: a rule of a wrong class or subject goes.
  t.Reference(&R::Classe, "NumeroClasse", "CLASSE",
              {.PeutEtreVide = true,
               .SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 1,
               .ChampsDescription = {3}});
  for (auto [membre, nom] :
       {std::pair{&R::Matiere1, "NumeroMatiere1"}, std::pair{&R::Matiere2, "NumeroMatiere2"}})
    t.Reference(membre, nom, "MATIERE",
                {.SansParDefaut = true,
                 .Suppression = TSuppression::Supprimer,
                 .Utilisation = 3,
                 .ChampsDescription = {WinMatiere::DecrireLibelle}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Classe, 4)
      .Champ(&R::Matiere1, 8)
      .Champ(&R::Matiere2, 12)
      .Champ(&R::Incompatibilite, 16)
      .Zeros(17, 3)
      .Champ(&R::MaxHeures, 20);
  // Old-format files before version 10: the class as a place of the old
  // resource table (0: every class).
  t.DispositionAncienFormat(20, AvantVersion(10))
      .Constante(&R::Classe, 0)
      .Correspondance(&R::Matiere1, 4, TCopieAbsente::Refuser)
      .Correspondance(&R::Matiere2, 8, TCopieAbsente::Refuser)
      .Champ(&R::Incompatibilite, 12)
      .Champ(&R::MaxHeures, 16)
      .ApresDecodage([](const std::uint8_t* f, R& r) {
        const std::uint32_t rang = OctetsFichier::Lire32(f);
        if (rang == 0) return true;
        const auto& trouver = WinClasse::Services.ClasseDeRessourceAncienne;
        r.Classe = trouver ? trouver(rang) : 0;
        return r.Classe != 0;
      });
  using Comparai::ComparaisonCaracteres, Comparai::ComparaisonCardinaux;
  t.Index(IndexClasse, true)
      .Segment(&R::Classe, ComparaisonCardinaux)
      .Segment(&R::Matiere1, ComparaisonCardinaux)
      .Segment(&R::Matiere2, ComparaisonCardinaux)
      .Segment(&R::Incompatibilite, ComparaisonCaracteres);
  t.Index(IndexPaire, false)
      .Segment(&R::Matiere1, ComparaisonCardinaux)
      .Segment(&R::Matiere2, ComparaisonCardinaux)
      .Segment(&R::Classe, ComparaisonCardinaux);
  t.Index(IndexClasseMatiere2, false)
      .Segment(&R::Classe, ComparaisonCardinaux)
      .Segment(&R::Matiere2, ComparaisonCardinaux)
      .Segment(&R::Incompatibilite, ComparaisonCaracteres);
  t.Decrire(DecrireClasse, "Classe", &R::Classe)
      .Decrire(DecrireMatiere1, "Matiere1", &R::Matiere1)
      .Decrire(DecrireMatiere2, "Matiere2", &R::Matiere2)
      .DecrireTexte(DecrireIncompatibilite, "Incompatibilite",
                    [](const R& r) {
                      std::string texte;
                      TexteIncompatibilite(Genre(r), texte);
                      std::string cite(1, '\'');
                      cite += texte;
                      cite += '\'';
                      return cite;
                    })
      .DecrireTexte(DecrireMaxHeures, "MaxHeures", [](const R& r) {
        return r.MaxHeures == 0
                   ? std::string("-")
                   : WinDuree::DureeEnTexte(
                         static_cast<std::uint32_t>(2 * static_cast<std::int64_t>(r.MaxHeures)),
                         true);
      });
  t.D.ChampsIdentification = {DecrireClasse, DecrireMatiere1, DecrireMatiere2,
                              DecrireIncompatibilite};
  t.D.Initialiser = [](void* a) { static_cast<R*>(a)->Incompatibilite = Aucune; };
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return Unite().VerifierRegle("Contrainte symétrique incorrect pour la contrainteMatiereClasse ",
                                 Unite().Description().ChampsIdentification, &SymetrieCorrecte, {},
                                 corriger, signaler);
  };
  // The twin goes first, then the violations recorded against the rule.
  t.Cascade([](std::uint32_t) {
    if (!AllerALaContrainteSymetrique()) return;
    if (TNetXi* x = Unite().TableXi()) x->EcrireModification(2, Unite().Tampon()->Position);
    Xi::Supprimer(Unite().Handle());
  });
  t.Cascade("VIOLATION.NumeroContrainteMatiere");
  t.D.ConvertirPourFusion = [](void* a, const TContexteFusion& contexte) {
    R& r = *static_cast<R*>(a);
    r.MaxHeures = static_cast<std::int32_t>(WinMultiBases::ConvertirNombreDePlaces(
        static_cast<std::uint32_t>(r.MaxHeures), contexte.BaseSource, contexte.BaseCible));
  };
  return std::move(t).Description();
}

// The keys (subjects and kind) of one class's rules, read once from the
// store and kept up to date by the creation that reads them. Giving the
// whole school's rules to a new class asked the store, for each rule, for
// the rules of the kinds it rules out, a succession ban and the whole
// school's rule of the pair: about nine searches a rule, for a class that
// holds none of them.
class TReglesConnues {
 public:
  explicit TReglesConnues(std::uint32_t classe) : classe_(classe) { Relire(); }

  std::uint32_t Classe() const { return classe_; }
  bool Contient(std::uint32_t a, std::uint32_t b, std::uint8_t genre) const {
    return std::binary_search(cles_.begin(), cles_.end(), Cle(a, b, genre));
  }
  // A rule of the ordered pair, whatever its kind.
  bool ContientPaire(std::uint32_t a, std::uint32_t b) const {
    const auto i = std::lower_bound(cles_.begin(), cles_.end(), Cle(a, b, 0));
    return i != cles_.end() && i->Paire == Cle(a, b, 0).Paire;
  }
  void Ajouter(std::uint32_t a, std::uint32_t b, std::uint8_t genre) {
    const TCle cle = Cle(a, b, genre);
    cles_.insert(std::lower_bound(cles_.begin(), cles_.end(), cle), cle);
  }
  // After a deletion, whose cascade takes the twin and may take more.
  void Relire() {
    cles_.clear();
    const TVueTable<R> vue = Unite().Vue();
    if (!vue.Handle()) return;
    R cle;
    Unite().Initialiser(&cle);
    cle.Classe = classe_;
    cle.Matiere1 = 0;
    cle.Matiere2 = 0;
    cle.Incompatibilite = 0;
    TCurseurTable<R> c = vue.Curseur(IndexClasse);
    for (c.Chercher(&cle); c.Valide() && c->Classe == classe_; c.Suivant())
      cles_.push_back(Cle(c->Matiere1, c->Matiere2, c->Incompatibilite));
#ifdef ZEM_INVARIANTS
    ZEM_ASSERT_MSG(std::is_sorted(cles_.begin(), cles_.end()),
                   "the keys of a class's rules are in the order of the class index");
#endif
  }

 private:
  // The two subjects in one number, the first above: ordered as the pair
  // of numbers is, with one comparison where the three fields took three.
  struct TCle {
    std::uint64_t Paire;
    std::uint8_t Genre;
    auto operator<=>(const TCle&) const = default;
  };
  static TCle Cle(std::uint32_t a, std::uint32_t b, std::uint8_t genre) {
    return {static_cast<std::uint64_t>(a) << 32 | b, genre};
  }
  std::uint32_t classe_;
  std::vector<TCle> cles_;  // in the class index's order
};

// The rules of the class being given the whole school's, and the whole
// school's own.
struct TConnues {
  TReglesConnues DeLaClasse;
  TReglesConnues Generales;
  // The class found to exist: giving the rules makes and deletes none, and
  // asking the store again would leave it as the first asking did.
  std::uint32_t ClasseExistante = 0;

  TReglesConnues* De(std::uint32_t classe) {
    if (classe == DeLaClasse.Classe()) return &DeLaClasse;
    if (classe == Generales.Classe()) return &Generales;
    return nullptr;
  }
};

// Whether the class holds the rule, read from what is known when it is
// known; the position kept.
bool Existe(TConnues* connues, std::uint32_t c, std::uint32_t a, std::uint32_t b,
            std::uint8_t e) {
  if (TReglesConnues* regles = connues ? connues->De(c) : nullptr)
    return regles->Contient(a, b, e);
  TGardePosition garde(Unite());
  return AllerALaContrainteMatiereClasse(c, a, b, e);
}

void SupprimerSiExiste(TConnues* connues, std::uint32_t c, std::uint32_t a, std::uint32_t b,
                       std::uint8_t e) {
  TReglesConnues* regles = connues ? connues->De(c) : nullptr;
  if (regles && !regles->Contient(a, b, e)) return;
  if (!AllerALaContrainteMatiereClasse(c, a, b, e)) return;
  SupprimerContrainteMatiereClasseCourante(false);
  if (connues) {
    connues->DeLaClasse.Relire();
    connues->Generales.Relire();
  }
}

bool ClasseExiste(TConnues* connues, std::uint32_t classe) {
  if (connues && classe == connues->ClasseExistante) return true;
  const bool existe = UniteTable::ExisteDans("CLASSE", classe);
  if (existe && connues) connues->ClasseExistante = classe;
  return existe;
}

// What the store said of each subject (by number: 0 not asked, 1 there, 2
// not there), kept while the table of subjects does not change: each class
// made while importing a school is given the same whole school's rules, and
// asked the store again about each of their subjects.
bool MatiereExiste(TConnues* connues, std::uint32_t matiere) {
  constexpr std::uint32_t NumerosSuivis = 1U << 16;
  if (!connues || matiere >= NumerosSuivis) return WinMatiere::ExisteMatiere(matiere);
  struct TVues {
    const void* Handle = nullptr;
    std::uint64_t Modification = 0;
    std::vector<std::uint8_t> Etats;
  };
  static TVues vues;
  const void* h = WinMatiere::Unite().Handle();
  if (!h) return WinMatiere::ExisteMatiere(matiere);
  const std::uint64_t modification = Xi::Modification(h);
  if (vues.Handle != h || vues.Modification != modification) {
    vues.Etats.clear();
    vues.Handle = h;
    vues.Modification = modification;
  }
  if (matiere >= vues.Etats.size()) vues.Etats.resize(matiere + 1, 0);
  std::uint8_t& etat = vues.Etats[matiere];
  if (etat != 0) {
#ifdef ZEM_INVARIANTS
    ZEM_ASSERT_MSG(WinMatiere::ExisteMatiere(matiere) == (etat == 1),
                   "what is kept of a subject is what the table holds");
#endif
    return etat == 1;
  }
  const bool existe = WinMatiere::ExisteMatiere(matiere);
  etat = existe ? 1 : 2;
  return existe;
}

bool Creer(std::uint32_t classe, std::uint32_t matiere1, std::uint32_t matiere2,
           std::uint8_t genre, std::int32_t maxHeures, bool supprimerIncompatibles,
           bool refuserSiSuccession, TConnues* connues) {
  TTableDe<R>& unite = Unite();
  if (!unite.Handle() || (classe != 0 && !ClasseExiste(connues, classe)) ||
      !MatiereExiste(connues, matiere1) || !MatiereExiste(connues, matiere2))
    return false;
  if (refuserSiSuccession && Existe(connues, classe, matiere1, matiere2, SuccessionInterdite))
    return false;
  WinTraitement::TCommandeEnCours commande(unite.Code(1, 0));
  NetBases::DebutModification(1, 1);
  // A class known to hold no rule of the pair in either order has none to remove.
  const TReglesConnues* regles = connues ? connues->De(classe) : nullptr;
  if (supprimerIncompatibles &&
      (!regles || regles->ContientPaire(matiere1, matiere2) || regles->ContientPaire(matiere2, matiere1)))
    for (std::uint8_t e = 0; e <= Aucune; ++e) {
      if (!Incompatibles(genre, e)) continue;
      SupprimerSiExiste(connues, classe, matiere1, matiere2, e);
      if (e == SuccessionInterdite) SupprimerSiExiste(connues, classe, matiere2, matiere1, e);
    }
  const auto inserer = [&](std::uint32_t a, std::uint32_t b) {
    R* r = unite.Tampon();
    unite.Initialiser(r);
    r->Classe = classe;
    r->Matiere1 = a;
    r->Matiere2 = b;
    r->Incompatibilite = genre;
    r->MaxHeures = maxHeures;
    if (!unite.InsererCourant()) return false;
    if (TReglesConnues* deLaClasse = connues ? connues->De(classe) : nullptr)
      deLaClasse->Ajouter(a, b, genre);
    return true;
  };
  bool ok = inserer(matiere1, matiere2);
  if (ok && matiere1 != matiere2 && genre != SuccessionInterdite) ok = inserer(matiere2, matiere1);
  if (ok && classe != 0 && !Existe(connues, 0, matiere1, matiere2, MemeJournee)) {
    TGardePosition garde(unite);
    Creer(0, matiere1, matiere2, MemeJournee, maxHeures, false, false, connues);
  }
  NetBases::FinModification(0);
  return ok;
}

}  // namespace

TTableDe<TContrainteMatiereClasse>& Unite() {
  static TTableDe<TContrainteMatiereClasse> unite(Description());
  return unite;
}

// The key search of AllerALaCle written out: a rule's creation looks for
// several rules of its class, and the key's filling, handed over as a
// routine, cost a memory allocation at each.
bool AllerALaContrainteMatiereClasse(std::uint32_t classe, std::uint32_t matiere1,
                                     std::uint32_t matiere2, std::uint8_t genre) {
  R* r = Unite().Tampon();
  if (!r) return false;
  Unite().Initialiser(r);
  r->Classe = classe;
  r->Matiere1 = matiere1;
  r->Matiere2 = matiere2;
  r->Incompatibilite = genre;
  return Unite().ChercherExact(IndexClasse);
}

bool AllerALaPremiereContrainteMatiereClasse(std::uint32_t classe, std::uint32_t matiere1,
                                             std::uint32_t matiere2) {
  void* h = Unite().Handle();
  if (!h) return false;
  R* r = Unite().Tampon();
  Unite().Initialiser(r);
  r->Classe = classe;
  r->Matiere1 = matiere1;
  r->Matiere2 = matiere2;
  r->Incompatibilite = 0;
  Xi::Chercher(h, IndexClasse);
  return Xi::Statut > 0 && r->Classe == classe && r->Matiere1 == matiere1 &&
         r->Matiere2 == matiere2;
}

bool AllerALaContrainteSymetrique() {
  if (Unite().NumeroCourant() == 0) return false;
  const R r = *Unite().Tampon();
  if (r.Matiere1 == r.Matiere2 || Genre(r) == SuccessionInterdite) return false;
  return AllerALaContrainteMatiereClasse(r.Classe, r.Matiere2, r.Matiere1, r.Incompatibilite);
}

bool ContrainteGeneraleAbsente(std::uint32_t matiere1, std::uint32_t matiere2) {
  return !ParcourirContraintesDePaire(matiere1, matiere2,
                                      [] { return Unite().Tampon()->Classe == 0; });
}

std::uint32_t CompterClassesAvecContrainte(const TListeNumeros& classes, std::uint32_t matiere1,
                                           std::uint32_t matiere2, std::uint8_t genre) {
  TGardePosition garde(Unite());
  std::uint32_t n = 0;
  for (std::uint32_t rang = 1; rang <= classes.Nombre; ++rang) {
    const std::uint32_t c = classes.Valeur(rang);
    if (AllerALaContrainteMatiereClasse(c, matiere1, matiere2, genre) ||
        (genre == SuccessionInterdite &&
         AllerALaContrainteMatiereClasse(c, matiere2, matiere1, genre)))
      ++n;
  }
  return n;
}

// The class's records are one run of the class index: walked from its
// first key rather than by testing every record of the table, which made
// each class created while importing a school cost a walk of every
// constraint of the classes made before it.
bool ParcourirContraintesDeClasse(std::uint32_t classe, const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexClasse,
      [&](R& r) {
        r.Classe = classe;
        r.Matiere1 = 0;
        r.Matiere2 = 0;
        r.Incompatibilite = 0;
      },
      [&](const R& r) { return r.Classe == classe; }, action);
}

bool ParcourirContraintesGenerales(const std::function<bool()>& action) {
  return ParcourirContraintesDeClasse(0, action);
}

bool ParcourirContraintesDeClasseCourante(const std::function<bool()>& action) {
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  return classe != 0 && ParcourirContraintesDeClasse(classe, action);
}

bool ParcourirContraintesDePaire(std::uint32_t matiere1, std::uint32_t matiere2,
                                 const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexPaire,
      [&](R& r) {
        r.Matiere1 = matiere1;
        r.Matiere2 = matiere2;
        r.Classe = 0;
      },
      [&](const R& r) { return r.Matiere1 == matiere1 && r.Matiere2 == matiere2; }, action);
}

bool ParcourirContraintesDeMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  return Unite().Parcourir(IndexPaire, action, [&] {
    const R& r = *Unite().Tampon();
    return r.Matiere1 == matiere || r.Matiere2 == matiere;
  });
}

bool ParcourirContraintesDeMatiereCourante(const std::function<bool()>& action) {
  return ParcourirContraintesDeMatiere(WinMatiere::Unite().NumeroCourant(), action);
}

void TexteIncompatibilite(std::uint8_t genre, std::string& texte) {
  static constexpr const char* Cles[] = {
      "WinContrainteMatiereClasseMemeDemiJournee", "WinContrainteMatiereClasseMemeJournee",
      "WinContrainteMatiereClasseDeuxJours",       "WinContrainteMatiereClasseSuccInterdite",
      "WinContrainteMatiereClasseMHDemiJour",      "WinContrainteMatiereClasseMHJour",
      "WinContrainteMatiereClasseAucune"};
  if (genre <= Aucune) texte = Traduction::Traduire(Cles[genre]);
}

std::string TexteIncompatibiliteContrainteCourante() {
  std::string texte;
  if (Unite().NumeroCourant() != 0) TexteIncompatibilite(Genre(*Unite().Tampon()), texte);
  return texte;
}

std::string TexteMaxHeuresContrainteCourante() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return Unite().TexteDuChamp(Unite().NumeroCourant(), DecrireMaxHeures);
}

std::string TexteMaxHeuresContrainte(std::uint32_t numero) {
  return Unite().TexteDuChamp(numero, DecrireMaxHeures);
}

bool ModifierMaxHeuresContrainteMatiereClasseCourante(std::int32_t places) {
  const std::uint32_t n = Unite().NumeroCourant();
  if (n == 0) return false;
  WinTraitement::TCommandeEnCours commande(Unite().Code(2, ChampMaxHeures));
  if (AllerALaContrainteSymetrique()) {
    Unite().Tampon()->MaxHeures = places;
    Xi::Modifier(Unite().Handle());
  }
  return AllerALaContrainteMatiereClasse(n) && Unite().Modifier(ChampMaxHeures, places);
}

bool ModifierMaxHeuresContrainteMatiereClasse(std::uint32_t numero, std::int32_t places) {
  return Unite().AppliquerA(
      numero, [&] { return ModifierMaxHeuresContrainteMatiereClasseCourante(places); });
}

bool CreerContrainteMatiereClasse(std::uint32_t classe, std::uint32_t matiere1,
                                  std::uint32_t matiere2, std::uint8_t genre,
                                  std::int32_t maxHeures, bool supprimerIncompatibles,
                                  bool refuserSiSuccession) {
  return Creer(classe, matiere1, matiere2, genre, maxHeures, supprimerIncompatibles,
               refuserSiSuccession, nullptr);
}

void CreerContrainteMatieresToutesClasses(std::uint32_t matiere1, std::uint32_t matiere2,
                                          std::uint8_t genre) {
  if (matiere1 == 1 && matiere2 == 1) return;
  std::int32_t maximum = 0;
  if (matiere1 == matiere2) {
    const std::int32_t m = WinMatiere::MaxHeuresMatiere(matiere1);
    if (m > 0) {
      genre = MaxJournee;
      maximum = m;
    }
  }
  CreerContrainteMatiereClasse(0, matiere1, matiere2, genre, maximum, false, false);
  WinClasse::ParcourirClasses(0, [&] {
    if (!WinClasse::EstClasseParDefaut())
      CreerContrainteMatiereClasse(WinClasse::Unite().NumeroCourant(), matiere1, matiere2, genre,
                                   maximum, true, true);
    return false;
  });
}

void AppliquerContraintesGeneralesALaClasse(std::uint32_t classe) {
  if (classe == 0) return;
  TGardePosition garde(WinClasse::Unite());
  // Only the rules made here change those of the class and the whole
  // school's while they are given, and the store tells what a deletion's
  // cascade left.
  TConnues connues{TReglesConnues(classe), TReglesConnues(0), 0};
  ParcourirContraintesGenerales([&] {
    const R r = *Unite().Tampon();
    Creer(classe, r.Matiere1, r.Matiere2, Genre(r), r.MaxHeures, true, true, &connues);
    return false;
  });
  UniteTable::SignalerBaseModifiee();
}

void SupprimerContraintesDePaire(std::uint32_t matiere1, std::uint32_t matiere2) {
  const auto supprimer = [] {
    SupprimerContrainteMatiereClasseCourante(false);
    return false;
  };
  ParcourirContraintesDePaire(matiere1, matiere2, supprimer);
  ParcourirContraintesDePaire(matiere2, matiere1, supprimer);
}

void LireSuccessionsAnciennes(TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
  std::uint8_t f[12];
  WinTranslation::CreerSiAbsent();
  for (std::uint32_t i = 0; i < nombre; ++i) {
    if (!flux.Lire(f, sizeof f))
      throw EReadZemError(Traduction::TraduireFormat("UniteTableFinDeTable", Unite().Nom()));
    if (!stocker) continue;
    const auto& trouver = WinClasse::Services.ClasseDeRessourceAncienne;
    const std::uint32_t classe = trouver ? trouver(OctetsFichier::Lire32(f)) : 0;
    std::uint32_t a = OctetsFichier::Lire32(f + 4), b = OctetsFichier::Lire32(f + 8);
    if (classe != 0 && Traduire(a, "MATIERE") && Traduire(b, "MATIERE"))
      CreerContrainteMatiereClasse(classe, a, b, SuccessionInterdite, 0, true, false);
  }
}

void Initialiser() {
  Traduction::AjouterTextes(TextesContrainteMatiereClasse);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinContrainteMatiereClasse
