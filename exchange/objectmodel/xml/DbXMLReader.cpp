/*
 * Loads one XML file into the tables of the base while the parser runs, without keeping a document
 * tree. LireFichier first parses the file to count its nodes for the progress display, then parses
 * it again as the content handler. Start and end events go through Traiter, which sorts the
 * element by its declared name and opens a table, starts or ends an article, or stores a field.
 * Readers for inner elements take over the parser's handler and give it back when their element
 * closes. Unknown names and refused articles go to the base's journal and do not stop the reading.
 */
#include "exchange/objectmodel/xml/DbXMLReader.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <limits>

#include "exchange/objectmodel/xml/ArticleDbXML.h"
#include "exchange/objectmodel/xml/BaseDbXML.h"
#include "exchange/objectmodel/xml/TableDbXML.h"
#include "framework/DateHeure.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"

namespace zem {

namespace DbXMLReader {

namespace {

const Traduction::TTexte Textes[] = {
    {"DbXMLReaderOuverture", "Ouverture du fichier %s. Patientez..."},
    {"DbXMLReaderLecture", "Lecture du fichier %s"},
    {"DbXMLReaderCorrompu", "%s est corrompu."},
    {"DbXMLReaderNoeudInconnuTable", "Table %s = Noeud %s non connu"},
    {"DbXMLReaderNoeudInconnu", "Noeud %s non connu"},
    {"DbXMLReaderTableNonOuverte", "La Table %s n'est pas ouverte"},
    {"DbXMLReaderLectureDonnees", "Lecture des données %s."},
    {"DbXMLReaderAttributNonGere", "Attribut non géré %s"},
    {"DbXMLReaderChampSansCorrespondant", "Champ sans correspondant %s"},
};

// The text of an element is kept up to this size; beyond it, a text no
// national file holds, the rest is not gathered.
constexpr std::size_t TailleMaxTexte = 10'000'000;

std::string NomSansDossier(const std::string& chemin) {
  const std::size_t p = chemin.find_last_of('/');
  return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

// The file's last change in local time; 0 when it cannot be read.
TDateTime DateModification(const std::string& chemin) {
  struct stat etat {};
  if (chemin.empty() || ::stat(PagesDeCode::AnsiVersUtf8(chemin).c_str(), &etat) != 0) return 0;
  std::tm local{};
  if (!::localtime_r(&etat.st_mtime, &local)) return 0;
  TDateTime date = 0, heure = 0;
  // The C library counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 is January
  // 2024.
  if (!TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date)) return 0;
  // tm_sec may be 60 on a leap second, which is brought back to 59.
  TryEncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), 0, heure);
  return date + heure;
}

// The gathered text, or nothing when all of it is blank.
std::string TexteUtile(const std::string& texte) {
  // The cast matters: where char is signed, an accented byte is negative and would pass for a
  // blank. A text with at least one other character keeps its outer blanks, so " 12 " stays as it
  // is.
  return std::all_of(texte.begin(), texte.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' '; })
             ? std::string()
             : texte;
}

}  // namespace

std::string TexteCorrompu(std::string_view fichier) {
  return Traduction::TraduireFormat("DbXMLReaderCorrompu", std::string(fichier));
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace DbXMLReader

using namespace DbXMLReader;

TDbXMLReader::TDbXMLReader(TBaseDbXML* base, TDbXMLReader* parent,
                           const TClasseArticleDbXML* classeArticle, TTableDbXML* table)
    : Base(base), Table(table), Parent(parent), ClasseArticle(classeArticle) {
  // Racine is copied before the class declares its nodes, so a root name declared by the class
  // replaces the inherited one.
  if (Parent) {
    LecteurSAX = Parent->LecteurSAX;
    Niveau = 1;
    Parent->Enfants.push_back(this);
    Racine = Parent->Racine;
  }
  if (ClasseArticle) {
    ClasseArticle->DeclarerNoeuds(*this);
    ClasseArticle->DeclarerChamps(*this);
  }
}

// Each child removes itself from its parent's Enfants as it is destroyed, which is what makes this
// loop end. An article still current here is given back without its Terminer.
TDbXMLReader::~TDbXMLReader() {
  while (!Enfants.empty()) delete Enfants.back();
  if (Parent) std::erase(Parent->Enfants, this);
  ViderDeclarations();
  LecteurSAX.reset();
  if (ArticleCourant) ArticleCourant->Liberer();
  ArticleCourant = nullptr;
}

// Any exception of either parse ends as one "corrupt" status for the caller, with the parser's own
// message sent to the journal. Articles created before the failure are not removed here.
PErreurStatut TDbXMLReader::LireFichier(const std::string& nomFichier, const std::string&) {
  std::string erreur;
  TUtilitairesSAX::CreerLecteur("MSXML", erreur, LecteurSAX);
  Base->DateFichier = DateModification(nomFichier);
  if (!LecteurSAX) return std::make_unique<TErreurStatut>(erreur, TErreurStatut::StatutErreur);

  const std::string nom = NomSansDossier(nomFichier);
  TGestionnaireErreurSax gestionnaire;
  TFenetrePatience* fenetre = Base->FenetreAttente();
  PErreurStatut reponse;
  try {
    if (fenetre) {
      fenetre->SetValeur(0);
      fenetre->SetTexteInfoProgression(Traduction::TraduireFormat("DbXMLReaderOuverture", nom));
    }
    // Set before the count, which is the first parse and so the first to meet a malformed file.
    LecteurSAX->DefinirGestionnaireErreur(&gestionnaire);
    const std::int32_t total = CompterNoeuds(nomFichier);
    if (fenetre) {
      fenetre->SetTexteInfoProgression(Traduction::TraduireFormat("DbXMLReaderLecture", nom));
      fenetre->SetValeurMax(total);
    }
    LecteurSAX->DefinirTraitement(this);
    LecteurSAX->Analyser(nomFichier);
  } catch (...) {
    TErreurStatut kept(gestionnaire.DerniereErreur ? gestionnaire.DerniereErreur->what() : "",
                       TErreurStatut::StatutErreur);
    Base->JournaliserStatut(&kept);
    reponse = std::make_unique<TErreurStatut>(TexteCorrompu(nom), TErreurStatut::StatutErreur);
  }
  // A parse that stopped inside an element leaves its readers behind.
  while (!Enfants.empty()) delete Enfants.back();
  // The error handler is a local object, so the parser must let go of it before this method
  // returns.
  LecteurSAX->DefinirGestionnaireErreur(nullptr);
  LecteurSAX->DefinirTraitement(nullptr);
  LecteurSAX.reset();
  // The count includes the attributes of all elements, but only those of article elements advance
  // the window, so the steps may fall short of the total. The value is pushed to the end only when
  // the file was read.
  if (!reponse && fenetre) fenetre->SetValeur(std::numeric_limits<std::int32_t>::max());
  return reponse;
}

// Borrows the reader's parser when there is one, else creates one for the count. An element with
// two attributes counts for three.
std::int32_t TDbXMLReader::CompterNoeuds(const std::string& nomFichier) {
  PLecteurSax lecteur = LecteurSAX;
  if (!lecteur) {
    std::string erreur;
    TUtilitairesSAX::CreerLecteur("MSXML", erreur, lecteur);
    if (!lecteur) return 0;
  }
  TCompteurNoeuds compteur;
  TTraitementSax* ancien = lecteur->Traitement();
  lecteur->DefinirTraitement(&compteur);
  try {
    lecteur->Analyser(nomFichier);
  } catch (...) {
    // The previous handler is put back on the failure path too, then the exception goes on to
    // LireFichier.
    lecteur->DefinirTraitement(ancien);
    throw;
  }
  lecteur->DefinirTraitement(ancien);
  return compteur.Total;
}

void TDbXMLReader::DeclarerNoeud(const std::string& nom, std::uint8_t genre,
                                 const TClasseArticleDbXML* classeArticle) {
  Noeuds.push_back(std::make_unique<TAssociationCleBaseDbXML>(nom, genre, classeArticle));
  if (genre == GenreRacine) Racine = nom;
}

// A negative count is taken as 0. A smaller count than before drops the names beyond it.
void TDbXMLReader::DefinirNombreChamps(int nombre) {
  NomsChamps.resize(static_cast<std::size_t>(std::max(nombre, 0)));
}

void TDbXMLReader::DeclarerChamp(int indice, const std::string& nom) {
  if (indice < 0) return;
  // Fields may be declared in any order: index 4 on a list of two makes five entries, with 2 and 3
  // left empty until they are declared.
  if (static_cast<std::size_t>(indice) >= NomsChamps.size())
    NomsChamps.resize(static_cast<std::size_t>(indice) + 1);
  NomsChamps[static_cast<std::size_t>(indice)] = nom;
}

void TDbXMLReader::ViderDeclarations() {
  Noeuds.clear();
  NomsChamps.clear();
}

// Names are compared exactly, case included. When a name is declared twice, the first declaration
// wins.
const TAssociationCleBaseDbXML* TDbXMLReader::ChercherAssociation(const std::string& nom) const {
  for (const auto& a : Noeuds)
    if (a->Nom == nom) return a.get();
  return nullptr;
}

int TDbXMLReader::IndiceChamp(const std::string& nom) const {
  // Entries not yet declared are empty strings, so an empty name must not be allowed to match
  // them.
  if (nom.empty()) return -1;
  for (std::size_t i = 0; i < NomsChamps.size(); ++i)
    if (NomsChamps[i] == nom) return static_cast<int>(i);
  return -1;
}

// A declared node wins over a field of the same name. association is null for a field found only
// in NomsChamps and for an unknown name, so callers may use it only for the kinds that come from a
// declaration.
std::uint8_t TDbXMLReader::GenreNoeud(const TNoeudXML& noeud,
                                      const TAssociationCleBaseDbXML*& association) {
  association = ChercherAssociation(noeud.Nom);
  if (association) return association->Genre;
  if (IndiceChamp(noeud.Nom) >= 0) return GenreChamp;
  if (ClasseArticle)
    Base->Journaliser(1,
                      Traduction::TraduireFormat("DbXMLReaderNoeudInconnuTable",
                                                 std::string(ClasseArticle->Nom), noeud.Nom),
                      false);
  else
    Base->Journaliser(1, Traduction::TraduireFormat("DbXMLReaderNoeudInconnu", noeud.Nom), false);
  return GenreInconnu;
}

void TDbXMLReader::startElement(const std::string& uri, const std::string& nomLocal,
                                const std::string& nomQualifie, const TAttributsSax& attributs) {
  TTraitementSax::startElement(uri, nomLocal, nomQualifie, attributs);
  TNoeudXML noeud{nomLocal, {}, {}};
  noeud.Fils.reserve(static_cast<std::size_t>(attributs.Nombre()));
  for (int i = 0; i < attributs.Nombre(); ++i)
    noeud.Fils.push_back({attributs.NomLocal(i), attributs.Valeur(i), {}});
  // Text gathered before an inner element is dropped, so a field's value is the text that follows
  // its last inner element.
  Texte.clear();
  Traiter(noeud, TPhase::Debut);
  // Niveau counts the open elements of a child reader; the root reader stays at 0. If Traiter has
  // just opened a child, the element is counted here as well as in that child's initial 1.
  if (Parent) ++Niveau;
}

void TDbXMLReader::endElement(const std::string& uri, const std::string& nomLocal,
                              const std::string& nomQualifie) {
  TTraitementSax::endElement(uri, nomLocal, nomQualifie);
  Avancer();
  TDbXMLReader* cible = this;
  bool rendre = false;
  if (Parent) {
    --Niveau;
    if (Niveau == 0) {
      // The element that opened this reader closes: its parent handles it.
      cible = Parent;
      // Undoes the count this element received in the parent's own startElement. For example, a
      // parent at 2 goes to 3 when it opens this reader and returns to 2 here; the root never
      // counted it.
      if (Parent->Parent) --Parent->Niveau;
      rendre = true;
    }
  }
  // The whole text of the element decides whether it is blank: a blank the
  // parser delivers as a chunk of its own (around a reference, at a
  // buffer's end) belongs to the text.
  TNoeudXML noeud{nomLocal, TexteUtile(Texte), {}};
  Texte.clear();
  // The parent must handle the end before this reader is deleted: for a nested article it finishes
  // the article still held by this child.
  cible->Traiter(noeud, TPhase::Fin);
  // The parser is handed back first, since no event may reach a deleted reader. Nothing may use a
  // member after the delete.
  if (rendre) {
    LecteurSAX->DefinirTraitement(Parent);
    delete this;
  }
}

void TDbXMLReader::characters(const std::string& texte) {
  // With 9,999,998 bytes gathered, a chunk of 5 adds only 2.
  if (Texte.size() < TailleMaxTexte)
    Texte.append(texte, 0, std::min(texte.size(), TailleMaxTexte - Texte.size()));
}

// Tables and articles are opened at the start of their element, but a field waits for its end,
// when its text is complete. Root, grouping and unknown elements do nothing, and the elements
// inside them still come to this same reader.
void TDbXMLReader::Traiter(const TNoeudXML& noeud, TPhase phase) {
  const TAssociationCleBaseDbXML* association = nullptr;
  const std::uint8_t genre = GenreNoeud(noeud, association);
  const bool debut = phase == TPhase::Debut;
  PErreurStatut statut;
  switch (genre) {
    case GenreTable:
      if (debut) statut = OuvrirTable(noeud, association->ClasseArticle);
      break;
    case GenreArticle:
      if (debut)
        statut = CommencerArticle(noeud);
      else
        FinirArticle(ArticleCourant);
      break;
    case GenreChamp:
      if (!debut) statut = AffecterChamp(noeud);
      break;
    case GenreArticleImbrique:
      if (debut)
        statut = OuvrirArticle(noeud, association->ClasseArticle);
      else if (!Enfants.empty())
        FinirArticle(Enfants.front()->ArticleCourant);
      break;
    default:
      break;
  }
  Journaliser(std::move(statut));
}

TDbXMLReader* TDbXMLReader::OuvrirEnfant(const TNoeudXML& noeud, const TClasseArticleDbXML* classe,
                                         PErreurStatut& statut) {
  TTableDbXML* table = Base->TableDeClasseXML(classe);
  if (!table) {
    const std::string texte = Traduction::TraduireFormat("DbXMLReaderTableNonOuverte", noeud.Nom);
    Base->Journaliser(2, texte, false);
    statut = std::make_unique<TErreurStatut>(
        texte, TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
    return nullptr;
  }
  // The new reader is owned through Enfants, where its constructor puts it; it frees itself when
  // its element closes, or its parent deletes it.
  return new TDbXMLReader(Base, this, classe, table);
}

PErreurStatut TDbXMLReader::OuvrirTable(const TNoeudXML& noeud, const TClasseArticleDbXML* classe) {
  // Only tables opened by the root reader are announced to the user; those nested in an article
  // are read silently.
  if (!Parent && Base->TableDeClasseXML(classe))
    Base->Journaliser(0, Traduction::TraduireFormat("DbXMLReaderLectureDonnees", noeud.Nom), true);
  PErreurStatut statut;
  if (TDbXMLReader* enfant = OuvrirEnfant(noeud, classe, statut))
    LecteurSAX->DefinirTraitement(enfant);
  return statut;
}

PErreurStatut TDbXMLReader::OuvrirArticle(const TNoeudXML& noeud,
                                          const TClasseArticleDbXML* classe) {
  PErreurStatut statut;
  TDbXMLReader* enfant = OuvrirEnfant(noeud, classe, statut);
  if (!enfant) return statut;
  // The child takes the events even when its article is refused. The fields of that element then
  // reach a reader without an article and are dropped, instead of landing in the outer article.
  statut = enfant->CommencerArticle(noeud);
  LecteurSAX->DefinirTraitement(enfant);
  return statut;
}

PErreurStatut TDbXMLReader::CommencerArticle(const TNoeudXML& noeud) {
  if (!Table) return nullptr;
  // Gives back an article whose end was never handled, so that it is not lost when the next one
  // starts.
  if (ArticleCourant) ArticleCourant->Liberer();
  ArticleCourant = nullptr;
  TArticle* transitoire = Table->ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne);
  auto* article = dynamic_cast<TArticleDbXML*>(transitoire);
  if (!article) {
    if (transitoire) transitoire->Liberer();
    return nullptr;
  }
  // The parent and the base are set before LierAuParent, which is called to make the link. The
  // parent is null at the root, or when the outer article was itself refused.
  article->ArticleParent = Parent ? Parent->ArticleCourant : nullptr;
  article->Base = Base;
  // An article refused by its parent link or by its table is given back at
  // once: the fields of its element then have no article to go to.
  if (PErreurStatut statut = article->LierAuParent()) {
    article->Liberer();
    return statut;
  }
  article->DefinirRacine(Racine);
  if (std::unique_ptr<TErreur> erreur = article->Creer(Table)) {
    article->Liberer();
    return TErreurStatut::CreerDepuisException(std::move(erreur), TErreurStatut::StatutErreur);
  }
  // The article becomes current only once its table has accepted it, so fields are never written
  // to a refused one.
  ArticleCourant = article;
  // Attributes are stored like fields, but their values are passed on as they are, blanks
  // included. One that fails is journalled and the next is still tried.
  for (const TNoeudXML& attribut : noeud.Fils) {
    Avancer();
    if (IndiceChamp(attribut.Nom) >= 0)
      Journaliser(AffecterChamp(attribut));
    else
      Base->Journaliser(1, Traduction::TraduireFormat("DbXMLReaderAttributNonGere", attribut.Nom),
                        false);
  }
  return nullptr;
}

PErreurStatut TDbXMLReader::AffecterChamp(const TNoeudXML& noeud) {
  const int indice = IndiceChamp(noeud.Nom);
  // Reached when a name was declared as a field node but given no field index.
  if (indice < 0) {
    Base->Journaliser(1, Traduction::TraduireFormat("DbXMLReaderChampSansCorrespondant", noeud.Nom),
                      false);
    return nullptr;
  }
  if (!ArticleCourant) return nullptr;
  // A value that cannot be converted skips Modifier for this field only; the article stays current
  // and takes the following fields.
  if (PErreurStatut statut = ArticleCourant->Convertir(indice, noeud.Valeur)) return statut;
  if (std::unique_ptr<TErreur> erreur = ArticleCourant->Modifier())
    return TErreurStatut::CreerDepuisException(std::move(erreur), TErreurStatut::StatutErreur);
  return nullptr;
}

// The pointer is taken by reference because it may be a child's ArticleCourant: clearing it keeps
// that child's destructor from giving the article back a second time.
void TDbXMLReader::FinirArticle(TArticleDbXML*& article) {
  if (!article) return;
  Journaliser(article->Terminer());
  article->Liberer();
  article = nullptr;
}

void TDbXMLReader::Journaliser(PErreurStatut statut) {
  if (statut) Base->JournaliserStatut(statut.get());
}

void TDbXMLReader::Avancer() {
  if (TFenetrePatience* fenetre = Base->FenetreAttente()) fenetre->Avancer(1);
}

}  // namespace zem
