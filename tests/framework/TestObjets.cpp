// Trace sinks, traceable objects, finalisable classes, trees and visitors.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Arbre.h"
#include "framework/ClasseFinalisable.h"
#include "framework/DateHeure.h"
#include "framework/Exceptions.h"
#include "framework/PagesDeCode.h"
#include "framework/Tracable.h"
#include "framework/Traceur.h"
#include "framework/TraiterInstance.h"
#include "support/DossierTemporaire.h"
#include "support/HorlogeFixe.h"

namespace zem {
namespace {

using tests::HorlogeFixe;

// Checks trace sinks, traceable objects, the list of finalisers, trees and visitors. A sink
// formats lines and keeps them in memory or writes them to a file; a traceable object writes its
// block through a sink, one level deeper after its name. Tree nodes are traceable and own their
// children, and Parcourir hands the direct children to a visitor until one answer is true. The
// small classes here record the calls they get. The default sink and the finaliser list are shared
// by the process, so their tests allow for what earlier ones left.
struct CasLigne {
  bool numeroter;
  bool horodater;
  int indentation;
  int largeur;
  int lignesAvant;
  const char* texte;
  const char* attendu;
};

TEST(Traceur, LineFormats) {
  // The fixed clock gives the timestamps an exact expected text.
  HorlogeFixe horloge(EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0));
  // A line is built in the order number, time, indentation, text. The indentation is depth times
  // width: 3 levels of 2 give 6 spaces, and a width of 0 gives none at any depth. The number is
  // right-aligned on 6 places, so 1 gets five spaces before it and 123456 fills the field.
  const CasLigne cas[] = {
      {false, false, 0, 2, 0, "abc", "abc"},
      {false, false, 3, 2, 0, "abc", "      abc"},
      {false, false, 2, 4, 0, "x", "        x"},
      {false, false, 2, 0, 0, "x", "x"},
      {true, false, 0, 2, 0, "abc", "[     1 ] abc"},
      {true, false, 1, 2, 41, "abc", "[    42 ]   abc"},
      {true, false, 0, 2, 123455, "z", "[ 123456 ] z"},
      {false, true, 0, 2, 0, "abc", "05/03/24 14:07:09 | abc"},
      {true, true, 1, 3, 0, "\xE9t\xE9", "[     1 ] 05/03/24 14:07:09 |    \xE9t\xE9"},
  };
  for (const CasLigne& c : cas) {
    SCOPED_TRACE(c.attendu);
    TCustomTraceur t;
    t.Actif = false;
    for (int i = 0; i < c.lignesAvant; ++i) t.Ecrire("-");  // inactive: counts nothing
    EXPECT_EQ(t.NombreLignes(), 0);
    t.Actif = true;
    t.NumeroterLignes = c.numeroter;
    t.HorodaterLignes = c.horodater;
    t.SetIndentation(c.indentation);
    t.LargeurIndentation = c.largeur;
    // Reach the wanted line number without the memory holding every line.
    if (c.lignesAvant > 0) {
      // The counter goes up even with numbering off: after 41 filler lines the tested line gets
      // number 42. The saved flags must be back before that line is written.
      const bool num = t.NumeroterLignes, hor = t.HorodaterLignes;
      t.NumeroterLignes = t.HorodaterLignes = false;
      for (int i = 0; i < c.lignesAvant; ++i) t.Ecrire(".");
      t.NumeroterLignes = num;
      t.HorodaterLignes = hor;
    }
    // With the memory saved first, the check covers just what the tested call adds, whatever the
    // filler lines look like.
    const std::string avant = t.TexteMemoire();
    EXPECT_EQ(t.Ecrire(c.texte), c.attendu);
    EXPECT_EQ(t.TexteMemoire(), avant + c.attendu + "\r\n");
    EXPECT_EQ(t.NombreLignes(), c.lignesAvant + 1);
  }
}

TEST(Traceur, NothingWrittenForEmptyTextOrInactiveSink) {
  TCustomTraceur t;
  std::vector<std::string> vues;
  // The event gets the sink that wrote the line, so one handler can serve several sinks. The
  // lambda holds references to t and vues, which both live until the end of the test.
  t.SurTrace = [&](TCustomTraceur& emetteur, const std::string& ligne) {
    EXPECT_EQ(&emetteur, &t);
    vues.push_back(ligne);
  };
  // The sink is still active here: an empty text gives no line, no count and no event by itself.
  EXPECT_EQ(t.Ecrire(""), "");
  EXPECT_EQ(t.NombreLignes(), 0);
  t.Actif = false;
  EXPECT_EQ(t.Ecrire("abc"), "");
  EXPECT_EQ(t.EcrireValeur("Nom", "Valeur"), "");
  EXPECT_EQ(t.Ouvrir("classe", "TErreur"), "");
  EXPECT_EQ(t.NombreLignes(), 0);
  EXPECT_EQ(t.TexteMemoire(), "");
  EXPECT_TRUE(vues.empty());
  t.Actif = true;
  t.SetIndentation(1);
  // The default width is 2, so depth 1 puts two spaces before the text.
  EXPECT_EQ(t.Ecrire("abc"), "  abc");
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_EQ(vues[0], "  abc");  // the event gets the line without CR LF
}

TEST(Traceur, DepthNeverBelowZero) {
  TCustomTraceur t;
  // A negative depth is brought to 0 rather than kept, so the indentation can never have a
  // negative length.
  t.SetIndentation(-1);
  EXPECT_EQ(t.Indentation(), 0);
  t.SetIndentation(3);
  EXPECT_EQ(t.Indentation(), 3);
}

TEST(Traceur, BlockOperationsAndFormat) {
  TTraceurTexte t;
  // Ouvrir does not change the depth: the next line starts at the margin. The indentation of a
  // block is up to whoever writes it.
  EXPECT_EQ(t.Ouvrir("classe", "TErreur"), "TErreur");  // the tag is not written
  EXPECT_EQ(t.EcrireValeur("Message", "Erreur globale"), "Message = Erreur globale");
  EXPECT_EQ(t.EcrireFormat("%s : %d", "Lignes", 3), "Lignes : 3");
  // For a text sink closing a block writes nothing, so the line count stays at 3.
  EXPECT_EQ(t.Fermer("classe"), "");
  EXPECT_EQ(t.TexteMemoire(), "TErreur\r\nMessage = Erreur globale\r\nLignes : 3\r\n");
  EXPECT_EQ(t.NombreLignes(), 3);
  // The conversion fails before anything reaches the sink, so no partial line is written or
  // counted.
  EXPECT_THROW(t.EcrireFormat("%d", "pas un nombre"), EConvertError);
  EXPECT_EQ(t.NombreLignes(), 3);
}

TEST(Traceur, FileSinkOverwritesAndTakesAnAccentedName) {
  tests::DossierTemporaire dossier;
  const std::string nomUtf8 = dossier.fichier("trac\xC3\xA9.txt");
  {
    // The old content is longer than the new, so a file opened without being emptied would still
    // show its tail.
    std::ofstream ancien(nomUtf8);
    ancien << "ancien contenu qui doit disparaitre\n";
  }
  {
    // The sink takes its file name in the ANSI page, while the test works with the UTF-8 name.
    // Finding the file again under nomUtf8 proves that the é survived.
    TCustomTraceur t(PagesDeCode::Utf8VersAnsi(nomUtf8));
    ASSERT_NE(t.Flux(), nullptr);
    t.Ecrire("un");
    t.SetIndentation(1);
    t.Ecrire("deux");
    // A sink that writes to a file keeps nothing in memory. The end of this block destroys it, so
    // the file is closed before it is read.
    EXPECT_EQ(t.TexteMemoire(), "");
  }
  // Binary mode keeps CR LF as written; in text mode Windows would turn it into a single line
  // feed.
  std::ifstream lu(nomUtf8, std::ios::binary);
  std::stringstream contenu;
  contenu << lu.rdbuf();
  EXPECT_EQ(contenu.str(), "un\r\n  deux\r\n");
}

TEST(Traceur, DefaultSinkIsOneGuardedSingleton) {
  TCustomTraceur* t = TraceurParDefaut();
  EXPECT_EQ(TraceurParDefaut(), t);
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TTraceurParDefaut::Finaliser));
  TTraceurParDefaut::Finaliser();
  EXPECT_FALSE(TClasseFinalisable::EstEnregistree(&TTraceurParDefaut::Finaliser));
  // The new sink is recognised by its zero count and its new registration, not by its address,
  // which an allocator may give out again. The pointer t must not be used after Finaliser.
  TCustomTraceur* nouveau = TraceurParDefaut();
  EXPECT_EQ(nouveau->NombreLignes(), 0);
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TTraceurParDefaut::Finaliser));
}

// Finalisable classes that record their calls.
std::vector<std::string>& Appels() {
  // Finaliser is static and has no object to write into, so the calls go to this shared journal,
  // made on first use. Tests clear it before they start.
  static std::vector<std::string> appels;
  return appels;
}
struct GardeA : TClasseFinalisable {
  static void Finaliser() {
    Appels().push_back("A");
    // Leaving the list is the finaliser's own job: one that stays on it is called again.
    Desenregistrer(&Finaliser);
  }
};
struct GardeB : TClasseFinalisable {
  static void Finaliser() {
    Appels().push_back("B");
    Desenregistrer(&Finaliser);
  }
};
struct GardeTetue : TClasseFinalisable {
  static void Finaliser() { Appels().push_back("T"); }  // never leaves the list
};

TEST(ClasseFinalisable, EachClassOnceFirstRegisteredFirst) {
  Appels().clear();
  TClasseFinalisable::Enregistrer(&GardeB::Finaliser);
  TClasseFinalisable::Enregistrer(&GardeA::Finaliser);
  // B is already on the list, so this adds nothing and B keeps its first place: the journal reads
  // B, A.
  TClasseFinalisable::Enregistrer(&GardeB::Finaliser);
  TClasseFinalisable::Desenregistrer(&GardeTetue::Finaliser);  // absent: nothing happens
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&GardeA::Finaliser));
  TClasseFinalisable::FinaliserListe();
  EXPECT_EQ(Appels(), (std::vector<std::string>{"B", "A"}));
  // The list is shared, so a default sink registered by an earlier test is finalised too; the
  // count covers those entries as well.
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(), 0u);
  TClasseFinalisable::Desenregistrer(&GardeA::Finaliser);  // no list: nothing happens
  // With nothing registered no finaliser runs, and the journal stays at its two entries.
  TClasseFinalisable::FinaliserListe();
  EXPECT_EQ(Appels().size(), 2u);
}

TEST(ClasseFinalisable, StubbornFinaliserIsCutOff) {
  Appels().clear();
  // The expected number of calls depends on the length of the list at the start, so nothing else
  // may be registered at this point.
  TClasseFinalisable::Enregistrer(&GardeTetue::Finaliser);
  TClasseFinalisable::FinaliserListe();
  // One entry at the start: 1 + 101 calls, then the list is freed.
  EXPECT_EQ(Appels().size(), 102u);
  EXPECT_FALSE(TClasseFinalisable::EstEnregistree(&GardeTetue::Finaliser));
}

// A traceable object with one property line and one content line.
class Objet : public TCustomTracable {
 public:
  const char* NomClasse() const override { return "TObjetEssai"; }
  std::string TracerProprietes(TCustomTraceur* t) override {
    // This raises after Tracer has written the class name, in the middle of a block, when the
    // depth has already been increased.
    if (leverDansProprietes) throw std::runtime_error("panne");
    return t->EcrireValeur("Nom", "essai");
  }
  std::string TracerContenu(std::uint8_t detail, TCustomTraceur* t) override {
    return t->EcrireFormat("Detail %d", static_cast<int>(detail));
  }
  std::string Resume() override { return resume; }
  std::string resume = "r";
  bool leverDansProprietes = false;
};

TEST(Tracable, BlockLayoutAndDepth) {
  Objet o;
  TCustomTraceur t;
  t.SetIndentation(1);
  // The name is written at the sink's depth 1, the property and content lines at depth 2. The 7
  // passes unchanged from Tracer to TracerContenu.
  EXPECT_EQ(o.Tracer(7, &t), "  TObjetEssai    Nom = essai    Detail 7");
  EXPECT_EQ(t.TexteMemoire(), "  TObjetEssai\r\n    Nom = essai\r\n    Detail 7\r\n");
  EXPECT_EQ(t.Indentation(), 1);
  o.leverDansProprietes = true;
  EXPECT_THROW(o.Tracer(0, &t), std::runtime_error);
  // The depth must come back even when the block is cut by an exception, or later lines in this
  // sink would stay shifted.
  EXPECT_EQ(t.Indentation(), 1);
}

TEST(Tracable, OffGivesNothingAndNoSinkMeansDefaultSink) {
  Objet o;
  TCustomTraceur t;
  o.SetTraceActive(false);
  EXPECT_FALSE(o.GetTraceActive());
  EXPECT_EQ(o.Tracer(0, &t), "");
  EXPECT_EQ(t.NombreLignes(), 0);
  o.SetTraceActive(true);
  // Earlier tests may have written to the default sink, so its content is saved and only the added
  // part is compared.
  const std::string avant = TraceurParDefaut()->TexteMemoire();
  EXPECT_EQ(o.Tracer(0, nullptr), "TObjetEssai  Nom = essai  Detail 0");
  EXPECT_EQ(TraceurParDefaut()->TexteMemoire(),
            avant + "TObjetEssai\r\n  Nom = essai\r\n  Detail 0\r\n");
}

TEST(Tracable, TracerObjetOnlyForTraceableInstances) {
  Objet o;
  TObjetInterfacable simple;
  TCustomTraceur t;
  EXPECT_EQ(TCustomTracable::TracerObjet(&o, 2, &t), "TObjetEssai  Nom = essai  Detail 2");
  // An object that is not traceable and a null pointer both give an empty text instead of an
  // error, so a caller need not check first.
  EXPECT_EQ(TCustomTracable::TracerObjet(&simple, 2, &t), "");
  EXPECT_EQ(TCustomTracable::TracerObjet(nullptr, 2, &t), "");
  TCustomTracable base;
  // The base class has no property or content lines of its own, so its block is just the name.
  EXPECT_EQ(base.Tracer(0, &t), "TCustomTracable");
  EXPECT_EQ(base.Resume(), "");
}

// A tree node that notes its destruction.
class Noeud : public TCustomArbre {
 public:
  // The journal is borrowed and must outlive the node, which writes to it on destruction. The
  // tests declare it before the root, so it is destroyed after it.
  Noeud(std::string nom, std::vector<std::string>* journal = nullptr)
      : nom_(std::move(nom)), journal_(journal) {}
  ~Noeud() override {
    // A derived destructor runs before the base one, which frees the children, so a node's name is
    // noted before those of its children.
    if (journal_) journal_->push_back(nom_);
  }
  const std::string& nom() const { return nom_; }

 private:
  std::string nom_;
  std::vector<std::string>* journal_;
};

std::vector<std::string> NomsEnfants(const TCustomArbre& n) {
  std::vector<std::string> noms;
  // The cast is not checked: the function may be used only on trees whose children are Noeud
  // objects.
  for (int i = 0; i < n.Count(); ++i) noms.push_back(static_cast<Noeud*>(n.Enfant(i))->nom());
  return noms;
}

TEST(Arbre, AddingRefusals) {
  auto racine = std::make_unique<Noeud>("R");
  auto* a = new Noeud("A");
  // Once added, the node belongs to the tree and must not be deleted apart from it, unless it is
  // taken out first. The ASSERT stops the test here because the cases below need this exact shape.
  ASSERT_EQ(racine->Ajouter(a), 0);
  EXPECT_EQ(a->Parent(), racine.get());
  auto* b = new Noeud("B");
  ASSERT_EQ(a->Ajouter(b), 0);

  // Each case tries one addition that must be refused with -1. The last one asks b to take the
  // root above it: a root has no parent in which b could replace it, unlike the ancestor in the
  // next test.
  struct Cas {
    const char* nom;
    TCustomArbre* recevant;
    TCustomArbre* ajoute;
  } cas[] = {
      {"null node", a, nullptr},
      {"already a child", racine.get(), a},
      {"under itself", a, a},
      {"root under itself", racine.get(), racine.get()},
      {"its own root above it", b, racine.get()},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.recevant->Ajouter(c.ajoute), -1);
    // The whole tree is checked again after each refusal, because a node taken out of its place
    // before the refusal would be lost.
    EXPECT_EQ(NomsEnfants(*racine), std::vector<std::string>{"A"});
    EXPECT_EQ(NomsEnfants(*a), std::vector<std::string>{"B"});
    EXPECT_EQ(racine->Parent(), nullptr);
    EXPECT_EQ(a->Parent(), racine.get());
    EXPECT_EQ(b->Parent(), a);
  }
}

TEST(Arbre, AddingAnAncestorRotatesWithoutCycle) {
  // R -> N -> M -> A, plus a sibling S of M; A then receives N.
  auto racine = std::make_unique<Noeud>("R");
  auto* n = new Noeud("N");
  auto* m = new Noeud("M");
  auto* s = new Noeud("S");
  auto* a = new Noeud("A");
  racine->Ajouter(n);
  n->Ajouter(m);
  n->Ajouter(s);
  m->Ajouter(a);
  // N is above A, so a plain addition would close the loop N, M, A, N. A is therefore taken from M
  // first, which leaves M empty, while S stays under N.
  EXPECT_EQ(a->Ajouter(n), 0);
  // A takes N's former place under R, and N (with what it still holds) goes under A.
  EXPECT_EQ(NomsEnfants(*racine), std::vector<std::string>{"A"});
  EXPECT_EQ(NomsEnfants(*a), std::vector<std::string>{"N"});
  EXPECT_EQ(NomsEnfants(*n), (std::vector<std::string>{"M", "S"}));
  EXPECT_EQ(NomsEnfants(*m), std::vector<std::string>{});
  EXPECT_EQ(a->Parent(), racine.get());
  EXPECT_EQ(n->Parent(), a);
  EXPECT_FALSE(n->Contient(a));
  EXPECT_TRUE(a->Contient(m));
  EXPECT_TRUE(racine->Contient(s));
}

TEST(Arbre, MovingANodeBetweenParents) {
  auto racine = std::make_unique<Noeud>("R");
  auto* a = new Noeud("A");
  auto* b = new Noeud("B");
  auto* c = new Noeud("C");
  racine->Ajouter(a);
  racine->Ajouter(b);
  a->Ajouter(c);
  // Adding a node that has a parent moves it, with no call to Retirer. It must leave a's list,
  // since two owners would free it twice.
  EXPECT_EQ(b->Ajouter(c), 0);
  EXPECT_EQ(NomsEnfants(*a), std::vector<std::string>{});
  EXPECT_EQ(NomsEnfants(*b), std::vector<std::string>{"C"});
  EXPECT_EQ(c->Parent(), b);
}

TEST(Arbre, OwnedFreeNodeIsTakenOnlyOnSuccess) {
  auto racine = std::make_unique<Noeud>("R");
  auto libre = std::make_unique<Noeud>("L");
  // Ownership passes only if the node is accepted, so the pointer is empty after this call.
  EXPECT_EQ(racine->Ajouter(std::move(libre)), 0);
  EXPECT_EQ(libre, nullptr);
  auto* enfant = racine->Enfant(0);
  // std::move by itself moves nothing; as the addition is refused, racine still holds the tree.
  // Taking it anyway would put the root under its own child.
  EXPECT_EQ(enfant->Ajouter(std::move(racine)), -1);  // refused: the caller keeps its root
  ASSERT_NE(racine, nullptr);
  EXPECT_EQ(racine->Count(), 1);
}

TEST(Arbre, Detaching) {
  auto racine = std::make_unique<Noeud>("R");
  auto* a = new Noeud("A");
  auto* b = new Noeud("B");
  racine->Ajouter(a);
  a->Ajouter(b);
  // This node lives on the stack, so it must never join a tree, which would try to delete it.
  Noeud dehors("D");

  EXPECT_FALSE(a->Retirer(racine.get()));  // above a: outside its subtree
  EXPECT_FALSE(racine->Retirer(&dehors));
  EXPECT_FALSE(racine->Retirer(nullptr));
  EXPECT_EQ(NomsEnfants(*a), std::vector<std::string>{"B"});

  EXPECT_TRUE(racine->Retirer(b));  // a grandchild leaves its real parent
  // A detached node belongs to the caller again, so a unique_ptr takes it over; otherwise it would
  // leak. The same goes for a below.
  std::unique_ptr<Noeud> detache(b);
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(a->Count(), 0);
  EXPECT_TRUE(b->Retirer(b));  // no parent: true, unchanged
  EXPECT_EQ(b->Parent(), nullptr);

  EXPECT_TRUE(a->Retirer(a));  // the node itself leaves its parent
  std::unique_ptr<Noeud> detacheA(a);
  EXPECT_EQ(racine->Count(), 0);
}

TEST(Arbre, DestructionFirstChildFirstDepthFirst) {
  std::vector<std::string> journal;
  auto racine = std::make_unique<Noeud>("R", &journal);
  auto* a = new Noeud("A", &journal);
  auto* b = new Noeud("B", &journal);
  racine->Ajouter(a);
  racine->Ajouter(b);
  a->Ajouter(new Noeud("A1", &journal));
  a->Ajouter(new Noeud("A2", &journal));
  b->Ajouter(new Noeud("B1", &journal));
  // One reset frees all six nodes. A's whole branch goes before B, and the journal gets R first
  // because a node notes its name before its children are freed.
  racine.reset();
  EXPECT_EQ(journal, (std::vector<std::string>{"R", "A", "A1", "A2", "B", "B1"}));
}

TEST(Arbre, NodeFreedOnItsOwnLeavesItsParent) {
  auto racine = std::make_unique<Noeud>("R");
  auto* a = new Noeud("A");
  racine->Ajouter(a);
  racine->Ajouter(new Noeud("B"));
  // The node removes itself from its parent's list, so the root's own destruction later does not
  // meet a dangling pointer.
  delete a;
  EXPECT_EQ(NomsEnfants(*racine), std::vector<std::string>{"B"});
}

TEST(Arbre, TraceOfATreeAndSummary) {
  auto racine = std::make_unique<TCustomArbre>();
  racine->Ajouter(new TCustomArbre);
  racine->Ajouter(new TCustomArbre);
  TCustomTraceur t;
  EXPECT_EQ(racine->Tracer(0, &t), "TCustomArbre  TCustomArbre  TCustomArbre");
  EXPECT_EQ(t.TexteMemoire(), "TCustomArbre\r\n  TCustomArbre\r\n  TCustomArbre\r\n");
  // The summary has the same indentation as the trace but no line ends, and it leaves t alone.
  EXPECT_EQ(racine->Resume(), "TCustomArbre  TCustomArbre  TCustomArbre");
  racine->SetTraceActive(false);
  EXPECT_EQ(racine->Resume(), "");
  EXPECT_EQ(racine->Tracer(0, &t), "");
  EXPECT_EQ(racine->TracerContenu(0, &t), "");
  // The three lines come from the first Tracer call; the summaries and the calls made with tracing
  // off added none.
  EXPECT_EQ(t.NombreLignes(), 3);
}

// A visitor that notes what it sees and answers true on one rank.
class Noter : public TCustomTraiterInstance {
 public:
  // The rank counts from 1. With 0 the visitor never stops the walk, since the size is at least 1
  // when it is compared.
  explicit Noter(int arret) : arret_(arret) {}
  bool Traiter(TObject* instance) override {
    vus.push_back(static_cast<Noeud*>(instance)->nom());
    return static_cast<int>(vus.size()) == arret_;
  }
  std::vector<std::string> vus;

 private:
  int arret_;
};

TEST(Arbre, WalkStopsAtFirstTrue) {
  auto racine = std::make_unique<Noeud>("R");
  Noter vide(1);
  // A childless root gives false although this visitor would stop at once: the root itself is not
  // visited.
  EXPECT_FALSE(racine->Parcourir(vide));
  for (const char* nom : {"A", "B", "C"}) racine->Ajouter(new Noeud(nom));
  racine->Enfant(0)->Ajouter(new Noeud("A1"));  // only direct children are visited

  Noter arretAuDeuxieme(2);
  // The true answer from B ends the walk and becomes its result, so C is never seen.
  EXPECT_TRUE(racine->Parcourir(arretAuDeuxieme));
  EXPECT_EQ(arretAuDeuxieme.vus, (std::vector<std::string>{"A", "B"}));
  Noter jamais(0);
  EXPECT_FALSE(racine->Parcourir(jamais));
  EXPECT_EQ(jamais.vus, (std::vector<std::string>{"A", "B", "C"}));

  TCompterInstances compter;
  EXPECT_FALSE(racine->Parcourir(compter));
  EXPECT_EQ(compter.Nombre, 3);
}

TEST(Visiteurs, DeleteEveryChild) {
  std::vector<std::string> journal;
  auto racine = std::make_unique<Noeud>("R", &journal);
  for (const char* nom : {"A", "B", "C"}) racine->Ajouter(new Noeud(nom, &journal));
  racine->Enfant(1)->Ajouter(new Noeud("B1", &journal));
  TSupprimerInstances supprimer;
  // Each visited child is deleted and leaves the list while the walk is still running, so the walk
  // must not skip the one that moves into its place: B and C both appear in the journal. B1 goes
  // with its parent, without a visit.
  EXPECT_FALSE(racine->Parcourir(supprimer));
  EXPECT_EQ(racine->Count(), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "B1", "C"}));
  // A null instance is accepted and does nothing, and the answer is still false.
  EXPECT_FALSE(supprimer.Traiter(nullptr));
}

TEST(Visiteurs, TraceInstances) {
  Objet a, b, c;
  a.resume = "premier";
  b.resume = "";
  c.resume = "troisi\xE8me";
  TObjetInterfacable pasTracable;
  // The second argument chooses summaries instead of full blocks; the first is the detail level
  // passed to the blocks.
  TTracerInstance resumes(0, true, nullptr);
  // The list type is written out because the addresses have different types, from which the loop
  // could not deduce one.
  for (TObject* o : std::initializer_list<TObject*>{&a, &pasTracable, &b, &c}) resumes.Traiter(o);
  // A separator before every summary but the first, even an empty one.
  EXPECT_EQ(resumes.Texte, "premier\r\n\r\ntroisi\xE8me");

  TTracerInstance resumesPleins(0, true, nullptr);
  b.resume = "second";
  for (TObject* o : {&a, &b, &c}) resumesPleins.Traiter(o);
  EXPECT_EQ(resumesPleins.Texte, "premier\r\nsecond\r\ntroisi\xE8me");

  TCustomTraceur t;
  TTracerInstance blocs(4, false, &t);
  EXPECT_FALSE(blocs.Traiter(&a));
  EXPECT_FALSE(blocs.Traiter(&pasTracable));
  EXPECT_FALSE(blocs.Traiter(&b));
  // Blocks are joined without a separator, unlike summaries: the second name follows "Detail 4"
  // directly.
  EXPECT_EQ(blocs.Texte, "TObjetEssai  Nom = essai  Detail 4TObjetEssai  Nom = essai  Detail 4");
  // Two traceable objects with three lines each make 6; the third one adds none.
  EXPECT_EQ(t.NombreLignes(), 6);
}

}  // namespace
}  // namespace zem
