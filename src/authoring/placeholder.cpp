// The plan authoring windows are added here.
