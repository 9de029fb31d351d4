/*
 * Writes the export as a tree of writers that fill one XML document. The root's Ecrire creates the
 * document, has the structure built under itself, then descends through the children, each adding
 * its part below the node handed down by its parent. A writer's genre, looked up by element name,
 * decides whether it walks a table, writes a fixed text or only groups its children. The record
 * being written travels down in ArticleCourant, so that a table below it lists that record's
 * children. A status returned at one level ends the whole walk, and the document is saved only
 * when none came back.
 */
#include "exchange/stsweb/XMLWriter.h"

#include <algorithm>

#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/stsweb/ArticleImportExport.h"
#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/TableImportExport.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"

namespace zem {

namespace {

const Traduction::TTexte TextesXMLWriter[] = {
    {"XMLWriterTableNonChargee", "Table non chargée"},
    {"XMLWriterErreurEcriture", "Erreur d'ecriture du fichier %s"},
    {"XMLWriterEcriture", "Ecriture fichier XML"},
    {"XMLWriterDebut", "Début traitement écriture"},
    {"XMLWriterSauvegarde", "Sauvegarde fichier dans %s"},
};

using TChampEcrit = TAssociationIDChampNomBalise;

// What each element writes; any name not listed is a group element.
struct TDefinitionBalise {
  const char* Balise;
  std::uint8_t Genre;
  // 0 means no table: the writer then adds nothing of its own to the record count.
  std::uint8_t NumeroTable;
  // Written in this order, attributes and elements alike.
  std::vector<TAssociationIDChampNomBalise> Champs;
};

TChampEcrit AttributDe(const char* nom, std::int32_t champ, bool obligatoire = true) {
  return TChampEcrit{nom, champ, true, obligatoire};
}
// With obligatoire false the field is left out when the record holds its default value, as for
// CODE_SALLE of a course.
TChampEcrit ElementDe(const char* nom, std::int32_t champ, bool obligatoire = true) {
  return TChampEcrit{nom, champ, false, obligatoire};
}

const std::vector<TDefinitionBalise>& Definitions() {
  static const std::vector<TDefinitionBalise> definitions = {
      {"ZEM_STS", TXMLWriter::GenreRacine, 0, {}},
      {"UAJ", TXMLWriter::GenreChampsDansParent, 1, {ElementDe("UAJ", 0)}},
      {"ANNEE_SCOLAIRE", TXMLWriter::GenreChampsDansParent, 2, {ElementDe("ANNEE_SCOLAIRE", 0)}},
      {"APPLICATION_SOURCE", TXMLWriter::GenreTexteFixe, 0, {}},
      {"HORAIRE", TXMLWriter::GenreArticle, 26,
       {AttributDe("JOUR", 0), ElementDe("DEBUT_COURS", 1), ElementDe("FIN_COURS", 2)}},
      {"ALTERNANCE", TXMLWriter::GenreArticle, 27,
       {AttributDe("CODE", 0), ElementDe("LIBELLE_COURT", 1), ElementDe("LIBELLE_LONG", 2)}},
      {"DATE_DEBUT_SEMAINE", TXMLWriter::GenreChampsDansParent, 28, {ElementDe("DATE_DEBUT_SEMAINE", 1)}},
      {"INDIVIDU", TXMLWriter::GenreArticle, 13, {AttributDe("ID", 1)}},
      {"INDEMNITE", TXMLWriter::GenreArticle, 23, {ElementDe("CODE_STRUCTURE", 1), ElementDe("MEFSTAT4", 2)}},
      {"ARE", TXMLWriter::GenreArticle, 24, {ElementDe("CODE_ARE", 1), ElementDe("HEURES", 2)}},
      {"DIVISION", TXMLWriter::GenreArticle, 15, {AttributDe("CODE", 0)}},
      {"GROUPE", TXMLWriter::GenreArticle, 16,
       {AttributDe("CODE", 0), ElementDe("LIBELLE_LONG", 1), ElementDe("EFFECTIF_PREVU", 2), ElementDe("EFFECTIF_MAX_ZEM", 4),
        ElementDe("CODE_CONTRAT", 5, false)}},
      {"DIVISION_APPARTENANCE", TXMLWriter::GenreArticle, 19, {AttributDe("CODE", 0), ElementDe("EFFECTIF_PREVU", 2)}},
      {"SERVICE", TXMLWriter::GenreArticle, 17,
       {AttributDe("CODE_MATIERE", 0), AttributDe("CODE_MOD_COURS", 1), ElementDe("HEURES_STRUCTURE", 4), ElementDe("CO_ENS", 5)}},
      {"ENSEIGNANT", TXMLWriter::GenreArticle, 22,
       {AttributDe("TYPE", 1), AttributDe("ID", 2), ElementDe("HEURES_AGENT", 3), ElementDe("TAUX_PONDERATION", 4, false)}},
      {"COURS", TXMLWriter::GenreArticle, 29,
       {ElementDe("CODE_ALTERNANCE", 1), ElementDe("JOUR", 2), ElementDe("HEURE_DEBUT", 3), ElementDe("DUREE", 4),
        ElementDe("CODE_MATIERE_ETABLISSEMENT", 5, false), ElementDe("CODE_SALLE", 6, false)}},
  };
  return definitions;
}

PErreurStatut StatutEcrivain(const std::string& message, std::uint8_t drapeaux) {
  return std::make_unique<TErreurStatut>(message, drapeaux);
}

}  // namespace

// A name missing from the definitions keeps the defaults of the class: a group, no table, no
// fields. Parent and child hold plain pointers to each other and neither deletes the other, so a
// child must live as long as its parent is walked.
TXMLWriter::TXMLWriter(TImportExport& importExport, TXMLWriter* parent, const std::string& balise)
    : ImportExport(&importExport), Balise(balise) {
  for (const TDefinitionBalise& d : Definitions())
    if (balise == d.Balise) {
      Genre = d.Genre;
      NumeroTable = d.NumeroTable;
      Champs = d.Champs;
    }
  if (balise == "APPLICATION_SOURCE") Texte = "EDITEUR_PRIVE";
  // This group is taken out again by EcrireNoeud when its children wrote nothing in it.
  if (balise == "COURS_RATTACHES") SupprimerSiVide = true;
  if (parent) parent->AjouterFils(this);
}

// Children are written in the order they are added, which is thus the order of the elements in the
// file. The same child may be added under several parents.
void TXMLWriter::AjouterFils(TXMLWriter* fils) {
  Fils.push_back(fils);
  fils->Parents.push_back(this);
}

// Whole tables are counted, before any record is filtered: a table of 10 records whose writer
// hangs under two parents counts 20. A table that is not loaded counts for nothing here;
// EcrireTable is what reports it.
std::int64_t TXMLWriter::NombreArticlesAEcrire() const {
  std::int64_t total = 0;
  if (NumeroTable != 0)
    if (TTableImportExport* t = ImportExport->Table(NumeroTable)) total += t->NombreArticles;
  for (const TXMLWriter* f : Fils) total += f->NombreArticlesAEcrire();
  return total;
}

PErreurStatut TXMLWriter::Ecrire(const std::string& fichier) {
  TStructureExportSTSWeb structure(*ImportExport);
  PDocumentXML document;
  if (PErreurStatut s = TUtilitaireXML::CreerDocument(document)) return s;
  TNoeudXML racine;
  TUtilitaireXML::InitialiserDocument(document, Balise, "1.0", "ISO-8859-15", racine);
  // Must come before the count and the walk, which both go through the children of this writer.
  structure.Construire(*this);
  TFenetrePatience* patience = ImportExport->Patience.get();
  const std::int64_t nombre = NombreArticlesAEcrire();
  if (patience) {
    patience->SetValeur(0);
    patience->SetValeurMax(static_cast<std::int32_t>(std::min<std::int64_t>(nombre, 2147483647)));
    patience->SetTexteInfoProgression(Traduction::Traduire("XMLWriterEcriture"));
  }
  ImportExport->Journaliser(0, Traduction::Traduire("XMLWriterDebut"));
  PErreurStatut statut = EcrireNoeud(racine);
  // Records that are skipped do not advance the gauge, so it is brought to its maximum by hand.
  if (patience)
    patience->SetValeur(static_cast<std::int32_t>(std::min<std::int64_t>(nombre, 2147483647)));
  // A status of any severity coming back from the walk prevents the save, not errors alone.
  if (!statut) {
    if (document->Enregistrer(fichier))
      ImportExport->Journaliser(0, Traduction::TraduireFormat("XMLWriterSauvegarde", fichier));
    else
      statut = StatutEcrivain(Traduction::TraduireFormat("XMLWriterErreurEcriture", fichier),
                      TErreurStatut::StatutErreur | TErreurStatut::StatutPourUtilisateur);
  }
  return statut;
}

// The node received is the parent's. The root adds no element, since InitialiserDocument already
// made it; a group adds its own and hands its current record on, so that tables below the group
// still list the children of that record.
PErreurStatut TXMLWriter::EcrireNoeud(const TNoeudXML& noeud) {
  switch (Genre) {
    case GenreRacine:
      return EcrireFils(noeud, ArticleCourant);
    case GenreArticle:
    case GenreChampsDansParent:
      return EcrireTable(noeud);
    case GenreTexteFixe:
      return TUtilitaireXML::AjouterElement(noeud, Balise, Texte);
    default: {
      TNoeudXML nouveau;
      if (PErreurStatut s = TUtilitaireXML::AjouterNoeud(noeud, Balise, nouveau)) return s;
      PErreurStatut s = EcrireFils(nouveau, ArticleCourant);
      if (!s && SupprimerSiVide && nouveau.Enfants().empty())
        s = TUtilitaireXML::SupprimerElement(nouveau);
      return s;
    }
  }
}

PErreurStatut TXMLWriter::EcrireFils(const TNoeudXML& noeud, TArticleImportExport* article) {
  for (TXMLWriter* f : Fils) {
    // Set again before each visit, because a shared writer would otherwise keep the record of its
    // previous parent, which may have been released since.
    f->ArticleCourant = article;
    if (PErreurStatut s = f->EcrireNoeud(noeud)) return s;
  }
  return nullptr;
}

// Under a record, only its children in the table are written; with no current record, the whole
// table is read by rank.
PErreurStatut TXMLWriter::EcrireTable(const TNoeudXML& noeud) {
  TTableImportExport* table = ImportExport->Table(NumeroTable);
  if (!table)
    return StatutEcrivain(Traduction::Traduire("XMLWriterTableNonChargee"),
                  TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
  TListeArticles liste;
  if (ArticleCourant) {
    table->ListerEnfants(ArticleCourant, liste);
  } else {
    // Ranks start at 1, and the first rank without a line ends the table.
    for (std::uint32_t rang = 1;; ++rang) {
      const std::uint32_t numero = table->NumeroAuRang(rang, 0);
      if (numero == AucuneLigne) break;
      if (TArticle* a = table->Article(numero)) liste.AjouterArticle(a);
    }
  }
  // The first record that cannot be written ends the table: the file would
  // otherwise be saved without it, as if all had gone well.
  PErreurStatut statut;
  for (int i = 0; i < liste.NombreElements() && !statut; ++i) {
    TArticle* transitoire = liste.Article(i);
    if (!transitoire) continue;
    auto* article = dynamic_cast<TArticleImportExport*>(transitoire);
    if (article) {
      article->ImportExport = ImportExport;
      PErreurStatut avis;
      if (article->EstAExporter(avis)) {
        // For a writer whose fields go in the parent, this stays the parent's node: UAJ adds its
        // element straight into it, with no level in between.
        TNoeudXML element = noeud;
        if (Genre == GenreArticle) statut = TUtilitaireXML::AjouterNoeud(noeud, Balise, element);
        if (!statut) statut = EcrireChamps(element, *article);
        if (!statut) statut = EcrireFils(element, article);
      }
      // An error given by EstAExporter ends the table even if the record was not to be exported; a
      // lesser notice is dropped here.
      if (!statut && TErreurStatut::EstErreur(avis.get())) statut = std::move(avis);
    }
    // Comes after EcrireFils, which still uses the record to find its children.
    transitoire->Liberer();
  }
  return statut;
}

// Advances the gauge once per record, then writes its fields. An unreadable optional field is
// still an error, since the value is read before the default is tested.
PErreurStatut TXMLWriter::EcrireChamps(const TNoeudXML& element, TArticleImportExport& article) {
  ImportExport->Progresser();
  for (const TAssociationIDChampNomBalise& c : Champs) {
    std::string texte;
    PErreurStatut s = article.GetValeurAttribut(c.NumeroChamp, texte);
    if (TErreurStatut::EstErreur(s.get())) return s;
    if (!c.Obligatoire && article.EstValeurParDefautParNumeroChamp(c.NumeroChamp)) continue;
    s = c.Attribut ? TUtilitaireXML::AjouterAttribut(element, c.NomBalise, texte)
                   : TUtilitaireXML::AjouterElement(element, c.NomBalise, texte);
    // Stricter than the reading above, where only errors stop: here any status from the XML side
    // does.
    if (s) return s;
  }
  return nullptr;
}

namespace XMLWriter {
void Initialiser() { Traduction::AjouterTextes(TextesXMLWriter); }
}  // namespace XMLWriter

}  // namespace zem
